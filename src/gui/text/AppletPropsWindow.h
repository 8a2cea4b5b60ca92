// "Applet Properties": the dynamic button's size and the look of its text
// and face. OK hands the result to the button through the AppContext.
#pragma once

#include "text/ButtonProperties.h"
#include "ui/Window.h"

class QComboBox;
class QLineEdit;

namespace quillon::gui {

class AppletPropsWindow : public ui::Window {
    Q_OBJECT
public:
    AppletPropsWindow(ui::AppContext& context, QWidget* parent);

    // The boxes as they stand.
    ButtonPropertiesSettings settings() const;

    void chooseFont();
    // OK: replaces all three shared texts, also with every box empty.
    void confirm();

private:
    QLineEdit* width_;
    QLineEdit* height_;
    QLineEdit* font_;
    QLineEdit* fontSize_;
    QComboBox* textColor_;
    QComboBox* horizontal_;
    QComboBox* vertical_;
    QComboBox* background_;
    QLineEdit* highlight_;
};

}  // namespace quillon::gui
