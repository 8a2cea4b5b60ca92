// The splash window: shown for four seconds, then the main window.
#pragma once

#include <QWidget>

class QTimer;

namespace quillon::app {

class Intro : public QWidget {
    Q_OBJECT
public:
    explicit Intro(QWidget* parent = nullptr);

signals:
    void finished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTimer* timer_;
};

}  // namespace quillon::app
