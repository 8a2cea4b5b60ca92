// The typewriter text window: Zurodureze3.class.
#pragma once

#include "ui/Window.h"

// The AppContext is taken by non-const reference, so the window can read and change what the whole
// program shares.
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace quillon::gui {

class TyperWindow : public ui::Window {
    Q_OBJECT
public:
    TyperWindow(ui::AppContext& context, QWidget* parent);

    void done();
    // This may report no result, since std::optional can be empty.
    std::optional<GeneratorResult> resultNow() const override;
    void browse();

protected:
    // This sees events only of objects this window is installed on as a filter; returning true
    // stops an event there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Browse and both "Select" labels share the window's one dialog.
    ui::ColorDialog ownColors_;

    QPlainTextEdit* text_ = nullptr;
    QComboBox* font_ = nullptr;
    QLineEdit* fontSize_ = nullptr;
    QComboBox* textColor_ = nullptr;
    QLineEdit* backgroundImage_ = nullptr;
    QComboBox* backgroundColor_ = nullptr;
    QComboBox* loop_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* speed_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace quillon::gui
