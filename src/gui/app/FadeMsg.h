// "Fading Message": a window with controls and no behaviour, reached only
// through a hidden menu entry.
#pragma once

#include <QDialog>

namespace quillon::app {

class FadeMsg : public QDialog {
    Q_OBJECT
public:
    explicit FadeMsg(QWidget* parent);
};

}  // namespace quillon::app
