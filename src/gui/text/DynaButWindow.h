// "Dynamic Button": the VozuvuRIDA3.class button's images, texts, sounds
// and link for its three states. Its size and look come from the
// properties dialog (AppletPropsWindow) through the AppContext.
#pragma once

#include "ui/Window.h"

class QComboBox;
class QLineEdit;

namespace quillon::gui {

class DynaButWindow : public ui::Window {
    Q_OBJECT
public:
    DynaButWindow(ui::AppContext& context, QWidget* parent);

    void openProperties();
    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    // A file pick into a box; a cancel leaves the box as it was.
    void browse(QLineEdit* target, const char* filter);

    QLineEdit* normalImage_;
    QLineEdit* normalText_;
    QLineEdit* overImage_;
    QLineEdit* overText_;
    QLineEdit* overSound_;
    QLineEdit* clickedImage_;
    QLineEdit* clickedText_;
    QLineEdit* url_;
    QComboBox* target_;
    QLineEdit* clickedSound_;
};

}  // namespace quillon::gui
