// The clock window: Clock1.class.
#pragma once

#include "ui/Window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quillon::gui {

// Dialog that collects the clock applet's settings. resultNow turns the current fields into
// generated output, and done passes that output on.
class ClockWindow : public ui::Window {
    Q_OBJECT
public:
    ClockWindow(ui::AppContext& context, QWidget* parent);

    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    // Colour dialog owned by this window and built from the context's services. Only the
    // background colour picker uses it.
    ui::ColorDialog ownColors_;

    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QComboBox* backgroundColor_ = nullptr;
    QComboBox* font_ = nullptr;
    QLineEdit* fontSize_ = nullptr;
    QLineEdit* followText_ = nullptr;
    QRadioButton* hours24_ = nullptr;
    QRadioButton* hours12_ = nullptr;
    QCheckBox* seconds_ = nullptr;
    QCheckBox* ampm_ = nullptr;
    QCheckBox* date_ = nullptr;
    QRadioButton* yourTimezone_ = nullptr;
    QRadioButton* usersTimezone_ = nullptr;
    // Caption of the time-zone box, kept so that it can be shown and hidden together with the box.
    QLabel* timezoneLabel_ = nullptr;
    QLineEdit* timezone_ = nullptr;
};

}  // namespace quillon::gui
