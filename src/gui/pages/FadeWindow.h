// The fade-in/fade-out window: a complete page whose background fades.
#pragma once

#include "ui/Window.h"

class QLineEdit;
class QSlider;

namespace quillon::gui {

// Keeps no state besides the six widgets the constructor creates; resultNow reads them afresh on
// every call.
class FadeWindow : public ui::Window {
    Q_OBJECT
public:
    FadeWindow(ui::AppContext& context, QWidget* parent);

    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    // Null until the constructor's frame builder fills them.
    QLineEdit* fadeInFrom_ = nullptr;
    QLineEdit* fadeInTo_ = nullptr;
    QSlider* fadeInSpeed_ = nullptr;
    QLineEdit* fadeOutFrom_ = nullptr;
    QLineEdit* fadeOutTo_ = nullptr;
    QSlider* fadeOutSpeed_ = nullptr;
};

}  // namespace quillon::gui
