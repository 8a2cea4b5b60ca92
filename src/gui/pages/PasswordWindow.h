// The password protection window: a complete page that asks for a password.
#pragma once

#include "ui/Window.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace quillon::gui {

class PasswordWindow : public ui::Window {
    Q_OBJECT
public:
    PasswordWindow(ui::AppContext& context, QWidget* parent);

    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    // The type's password row and explaining labels.
    void showOnePassword();
    void showDifferentPasswords();

    QRadioButton* onePassword_ = nullptr;
    QRadioButton* differentPasswords_ = nullptr;
    QLabel* passwordLabel_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLabel* addressLabel_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLabel* example_ = nullptr;
};

}  // namespace quillon::gui
