// What every window test shares: scripted services, a fresh context for
// each test function, and the checks that a test left nothing behind.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "ModalDriver.h"
#include "ScriptedServices.h"
#include "ui/AppContext.h"

namespace quillon::test {

// A window's control by its object name; a missing one ends the test run.
template <typename T = QLineEdit>
T* child(QWidget* window, const char* name)
{
    auto* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

class WindowTest {
protected:
    ScriptedServices services;
    std::unique_ptr<ui::AppContext> context;

    // From the test class's init().
    void startTest()
    {
        services.reset();
        context = std::make_unique<ui::AppContext>(services);
    }

    // A window of type W on this test's context, shown and active.
    template <typename W>
    std::unique_ptr<W> openShown()
    {
        auto w = std::make_unique<W>(*context, nullptr);
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("%s not active", W::staticMetaObject.className());
        return w;
    }

    // From the test class's cleanup(): stray modal windows are closed, then
    // an unscripted dialog, an unused answer or a window left open fails.
    void finishTest()
    {
        ModalDriver::closeAllModals();
        QVERIFY2(services.problems().isEmpty(), qPrintable(services.problems()));
        context.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("left open: ") + w->objectName()));
    }
};

}  // namespace quillon::test
