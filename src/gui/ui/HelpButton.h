// The small "?" picture button: opens the help at its window's topic, as F1 does.
#pragma once

#include <QToolButton>

namespace quillon::ui {

class Services;

class HelpButton : public QToolButton {
    Q_OBJECT
public:
    HelpButton(Services& services, QWidget* parent);
};

}  // namespace quillon::ui
