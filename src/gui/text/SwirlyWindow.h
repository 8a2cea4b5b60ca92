// The swirly text window: ColorSwirl.class.
#pragma once

#include "ui/Window.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace quillon::gui {

// Dialog for the swirly text applet. resultNow builds the output from the current fields.
class SwirlyWindow : public ui::Window {
    Q_OBJECT
public:
    SwirlyWindow(ui::AppContext& context, QWidget* parent);

    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    QPlainTextEdit* text_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QComboBox* font_ = nullptr;
    QLineEdit* fontSize_ = nullptr;
    QLineEdit* yLocation_ = nullptr;
    QLineEdit* xLocation_ = nullptr;
    // A plain line edit; the colour picker in the window writes to it.
    QLineEdit* backgroundColor_ = nullptr;
};

}  // namespace quillon::gui
