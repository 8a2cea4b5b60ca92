// Drives windows that open modal (exec) from inside a test: each step runs
// on the next modal window that appears. A step that never finds its
// window is reported, and every window still open at the end is closed, so
// a test fails instead of hanging.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace quillon::test {

class ModalDriver {
public:
    using Step = std::function<void(QWidget* modal)>;

    // Runs step on the next modal window other than the one active now.
    void onNextModal(Step step, int timeoutMs = 5000)
    {
        QPointer<QWidget> before = QApplication::activeModalWidget();
        auto* timer = new QTimer;
        timer->setInterval(5);
        auto waited = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [this, timer, before, step, waited, timeoutMs] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != before.data() && modal->isVisible()) {
                timer->stop();
                timer->deleteLater();
                step(modal);
                return;
            }
            *waited += timer->interval();
            if (*waited > timeoutMs) {
                timer->stop();
                timer->deleteLater();
                failures << QStringLiteral("no modal window opened");
                closeAllModals();
            }
        });
        timer->start();
    }

    // Closes every modal window still open (the safety net).
    static void closeAllModals()
    {
        while (auto* modal = QApplication::activeModalWidget()) {
            if (QPointer<QDialog> dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
                // A window that asks before closing stays open on a cancelled question.
                if (dialog && dialog->isVisible())
                    dialog->done(QDialog::Rejected);
            } else {
                modal->close();
            }
            QApplication::processEvents();
        }
    }

    QStringList failures;
};

}  // namespace quillon::test
