// Large text: at twice the scale on a full HD screen less its panel, every
// window fits in the room the screen leaves, and every control the keyboard
// reaches, the default button first, is in sight when it has the focus.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>
#include <functional>

#include "EveryWindow.h"
#include "WindowTest.h"

using namespace quillon;

namespace {

// Where a control is cut off by the window or by a part that scrolls.
QString hiddenPart(QWidget* control, QWidget* window)
{
    for (QWidget* around = control->parentWidget(); around; around = around->parentWidget()) {
        const QRect at(control->mapTo(around, QPoint(0, 0)), control->size());
        if (!around->rect().contains(at))
            return around->objectName() + u' ' + QString::fromLatin1(around->metaObject()->className());
        if (around == window)
            break;
    }
    return {};
}

// The controls Tab walks through, in its order.
QStringList tabOrder(QWidget* window)
{
    QStringList order;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w->objectName() + u' ' + QString::fromLatin1(w->metaObject()->className());
    }
    return order;
}

}  // namespace

class LargeTextTest : public QObject, public test::WindowTest {
    Q_OBJECT

private slots:
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    // The test runs where it means to: twice the scale, 960x520 of room.
    void room()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 2.0);
        QCOMPARE(screen->availableGeometry(), QRect(0, 0, 960, 520));
    }

    void everyWindowFits()
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList problems;
        int scrolling = 0;
        for (const auto& c : test::windowCases()) {
            // The order Tab takes as the window was made, before a window too
            // large for the room moved its controls into a part that scrolls.
            const QStringList madeOrder = tabOrder(c.make(*context).get());
            auto window = c.make(*context);
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            const QString name = QString::fromLatin1(c.name);
            // Controls added as it shows take their own places.
            QStringList shownOrder = tabOrder(window.get());
            shownOrder.removeIf([&](const QString& control) { return !madeOrder.contains(control); });
            const bool scrolls = window->findChild<QWidget*>(QStringLiteral("SettingsScroll"));
            if (scrolls)
                ++scrolling;
            if (scrolls && shownOrder != madeOrder)
                problems << name + QStringLiteral(": Tab goes ") + shownOrder.join(u',') + QStringLiteral(", not ") +
                                madeOrder.join(u',');
            if (!room.contains(window->frameGeometry()))
                problems << name + QStringLiteral(" does not fit: ") +
                                QString::number(window->frameGeometry().width()) + u'x' +
                                QString::number(window->frameGeometry().height());
            auto check = [&](const QString& state) {
                const QString who = name + u' ' + state + QStringLiteral(": ");
                QPushButton* main = test::defaultButton(window.get());
                if (main) {
                    main->setFocus(Qt::TabFocusReason);
                    if (const QString cut = hiddenPart(main, window.get()); !cut.isEmpty())
                        problems << who + QStringLiteral("default button ") + main->objectName() +
                                        QStringLiteral(" cut off by ") + cut;
                }
                for (QWidget* control : window->findChildren<QWidget*>()) {
                    if (!control->isVisible() || !control->isEnabled() || !(control->focusPolicy() & Qt::TabFocus) ||
                        control->focusProxy())
                        continue;
                    control->setFocus(Qt::TabFocusReason);
                    if (const QString cut = hiddenPart(control, window.get()); !cut.isEmpty())
                        problems << who + control->objectName() + QStringLiteral(" cut off by ") + cut;
                }
            };
            test::eachState(window.get(), c, check);
            window->hide();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The typewriter, the editor and the two wizards are too tall for the room.
        QCOMPARE(scrolling, 4);
    }
};

QTEST_MAIN(LargeTextTest)
#include "large_text_test.moc"
