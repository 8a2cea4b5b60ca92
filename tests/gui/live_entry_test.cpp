// The Live Preview entry of every generator window, where the live view
// module is not installed: the loader looks in an empty folder.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "player/PlayerPage.h"
#include "ui/LivePreview.h"
#include "ui/Text.h"
#include "ui/Window.h"

using namespace quillon;
using test::child;

namespace {

const QString kNotInstalled = QStringLiteral("The live view is not installed.");
const QString kOffer = kNotInstalled + QStringLiteral(" Do you want to save the page instead, to see it in your browser?");

// The generator windows among every window: those with a page to show.
QStringList generatorNames()
{
    return {QStringLiteral("typer"),           QStringLiteral("swirly"),         QStringLiteral("clock"),
            QStringLiteral("dynamic button"),  QStringLiteral("editor"),         QStringLiteral("animation wizard"),
            QStringLiteral("billboard wizard"), QStringLiteral("image effects"), QStringLiteral("fade"),
            QStringLiteral("password"),        QStringLiteral("status bar")};
}

}  // namespace

class LiveEntryTest : public QObject, public test::WindowTest {
    Q_OBJECT

    QTemporaryDir empty_;

private slots:
    void initTestCase()
    {
        ui::setLiveViewFolders({empty_.path()});
        QVERIFY(!ui::liveViewModule());
    }

    void init() { startTest(); }
    void cleanup() { finishTest(); }

    // Each generator window has the entry beside its help button and F5;
    // the other windows have neither. Without the module, the entry offers
    // the page instead, or gives Done's message, and opens no live window.
    void entryWithoutTheModule()
    {
        for (const auto& c : test::windowCases()) {
            services.reset();
            auto widget = c.make(*context);
            auto* window = qobject_cast<ui::Window*>(widget.get());
            const bool generator = generatorNames().contains(QString::fromLatin1(c.name));
            QCOMPARE(window && window->resultNow().has_value(), generator);
            widget->show();
            auto* button = widget->findChild<QToolButton*>(QStringLiteral("LivePreview"));
            QVERIFY2((button != nullptr) == generator, c.name);
            if (!generator) {
                widget->close();
                continue;
            }
            QVERIFY2(button->isVisible(), c.name);
            QCOMPARE(button->text(), QStringLiteral("Live Preview"));

            const auto result = window->resultNow();
            if (!result->refused())
                services.queueAnswer(ui::Services::Answer::No);
            button->click();
            if (result->refused()) {
                QCOMPARE(services.messages,
                         QStringList{kNotInstalled + QStringLiteral("\r\n") + ui::toQt(result->refusal().message)});
                QVERIFY(services.questions.isEmpty());
            } else {
                QCOMPARE(services.questions, QStringList{kOffer});
            }
            // F5 does the same.
            services.reset();
            if (!result->refused())
                services.queueAnswer(ui::Services::Answer::No);
            QApplication::setActiveWindow(widget.get());
            QTest::keyClick(widget.get(), Qt::Key_F5);
            QCOMPARE(services.questions.size() + services.messages.size(), 1);
            QVERIFY2(!window->liveWindow(), c.name);
            QVERIFY2(services.problems().isEmpty(), qPrintable(services.problems()));
            widget->close();
        }
        services.reset();
    }

    // Yes: "Save as page..." with the window's page, the player beside it.
    void savesThePageInstead()
    {
        QTemporaryDir folder;
        gui::StatusBarWindow pages(*context, nullptr);
        gui::ClockWindow clock(*context, nullptr);
        child(&clock, "Text1")->setText(QStringLiteral("200"));
        child(&clock, "Text2")->setText(QStringLiteral("30"));
        for (ui::Window* w : {static_cast<ui::Window*>(&pages), static_cast<ui::Window*>(&clock)}) {
            services.reset();
            const QString path = folder.filePath(w->objectName() + QStringLiteral(".html"));
            services.queueAnswer(ui::Services::Answer::Yes);
            services.queueSaveFile(path);
            services.queueAnswer(ui::Services::Answer::No);
            w->show();
            w->openLivePreview();
            QCOMPARE(services.fileRequests.size(), 1);
            QCOMPARE(services.fileRequests[0].title, QStringLiteral("Save as page..."));
            QFile page(path);
            QVERIFY(page.open(QIODevice::ReadOnly));
            const std::string code = w->resultNow()->generated().text;
            const bool applet = isAppletSnippet(code);
            QCOMPARE(page.readAll().toStdString(), applet ? playerPage(code) : code);
            QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("quillon-player.js"))), applet);
            QVERIFY(!w->liveWindow());
            w->close();
        }
    }
};

QTEST_MAIN(LiveEntryTest)
#include "live_entry_test.moc"
