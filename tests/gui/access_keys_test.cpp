// Access keys: in every window each Alt+letter reaches one control, and
// every button with a caption has a letter of its own.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "animator/AnimWindow.h"
#include "animator/AnimWizardWindow.h"
#include "animator/BBWizardWindow.h"
#include "animator/ImgPropsWindow.h"
#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "effects/ImageEffectsWindow.h"
#include "pages/FadeWindow.h"
#include "pages/PasswordWindow.h"
#include "pages/StatusBarWindow.h"
#include "preview/PreviewWindow.h"
#include "text/AppletPropsWindow.h"
#include "text/ClockWindow.h"
#include "text/DynaButWindow.h"
#include "text/SwirlyWindow.h"
#include "text/TyperWindow.h"
#include "ui/FontDialog.h"

using namespace quillon;

namespace {

// Who answers each Alt+letter among the controls a window shows now.
QStringList accessKeyProblems(QWidget* window)
{
    QMultiMap<QString, QString> holders;
    QStringList problems;
    auto hold = [&](const QString& text, const QString& who) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            holders.insert(key.toString(), who);
        return !key.isEmpty();
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString who = w->objectName() + QStringLiteral(" \"") + w->property("text").toString() + u'"';
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const bool has = hold(button->text(), who);
            if (!has && qobject_cast<QPushButton*>(button) && !button->text().isEmpty())
                problems << QStringLiteral("no access key: ") + who;
        } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            hold(label->text(), who);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* menu : bar->actions()) {
                if (menu->isVisible())
                    hold(menu->text(), QStringLiteral("menu \"") + menu->text() + u'"');
            }
        }
    }
    for (const QString& key : holders.uniqueKeys()) {
        if (holders.count(key) > 1)
            problems << key + QStringLiteral(" shared by ") + QStringList(holders.values(key)).join(QStringLiteral(", "));
    }
    return problems;
}

}  // namespace

class AccessKeysTest : public QObject, public test::WindowTest {
    Q_OBJECT

private slots:
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void uniquePerWindow()
    {
        QStringList problems;
        for (const auto& c : test::windowCases()) {
            auto window = c.make(*context);
            auto check = [&](const QString& state) {
                for (const QString& problem : accessKeyProblems(window.get()))
                    problems << QString::fromLatin1(c.name) + u' ' + state + QStringLiteral(": ") + problem;
            };
            check(QStringLiteral("as opened"));
            // A wizard shows one page at a time, each with the buttons around it.
            if (auto* pages = window->findChild<QStackedWidget*>()) {
                for (int page = 1; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    check(QStringLiteral("page ") + QString::number(page + 1));
                }
            }
            if (c.chooser) {
                auto* box = test::child<QComboBox>(window.get(), c.chooser);
                for (int entry = 0; entry < box->count(); ++entry) {
                    box->setCurrentIndex(entry);
                    emit box->activated(entry);
                    check(box->itemText(entry));
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
