// "Animation Wizard": the animator tag in three pages, for animations that
// need no per-frame settings. The image page picks and orders the images,
// the animation page sets one delay, link, target and sound for the whole
// animation, the applet page the size, colour, alignment and loops.
#pragma once

#include "animator/AnimatorTag.h"
#include "animator/WizardPages.h"
#include "ui/Services.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillon::gui {

class AnimWizardWindow : public WizardWindow {
    Q_OBJECT
public:
    AnimWizardWindow(ui::AppContext& context, QWidget* parent);

    WizardImagePage* imagePage() const { return imagePage_; }
    QWidget* animationPage() const { return animationPage_; }
    QWidget* appletPage() const { return appletPage_; }

    void showImagePage();
    void showAnimationPage();
    void showAppletPage();
    void browseSound();
    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    AnimationWizardSettings settings() const;

    ui::ColorDialog ownColors_;
    WizardImagePage* imagePage_;
    QWidget* animationPage_;
    QWidget* appletPage_;
    QLineEdit* delay_;
    QLineEdit* url_;
    QComboBox* target_;
    QLineEdit* sound_;
    QLineEdit* width_;
    QLineEdit* height_;
    QComboBox* background_;
    QComboBox* alignment_;
    QComboBox* loop_;
    QPushButton* animationNext_;
    QPushButton* doneButton_;
};

}  // namespace quillon::gui
