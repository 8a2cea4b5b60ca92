// The status bar scroller window: a complete page that scrolls a text
// through the browser's status bar.
#pragma once

#include "ui/Window.h"

class QLineEdit;

namespace quillon::gui {

class StatusBarWindow : public ui::Window {
    Q_OBJECT
public:
    StatusBarWindow(ui::AppContext& context, QWidget* parent);

    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    QLineEdit* text_ = nullptr;
};

}  // namespace quillon::gui
