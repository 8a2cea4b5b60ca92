// "Image Effects": one window for the fade, cube, ripple and lake applets.
// The picker reconfigures a single settings panel; before any choice a
// preview panel shows a static picture of each effect.
#pragma once

#include <array>

#include "effects/ImageEffects.h"
#include "ui/Window.h"

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace quillon::ui {
class PickColor;
}

namespace quillon::gui {

class ImageEffectsWindow : public ui::Window {
    Q_OBJECT
public:
    ImageEffectsWindow(ui::AppContext& context, QWidget* parent);

    // A choice from the picker's list (not a typed name).
    void chooseEffect(ImageEffect effect);
    void showPreview(ImageEffect effect);
    void browseFirst();
    void browseSecond();
    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    void buildPreviewPanel();
    void buildSettingsPanel();
    void buildRotationPanel();
    // Captions, visibility and the slider of the panel for one effect.
    void configurePanel(ImageEffect effect);
    // One size for every look: before a choice, with a preview, each effect.
    void keepOneSize();
    ImageEffectsSettings settings() const;

    QWidget* stage_ = nullptr;  // where the panels below take turns
    QComboBox* picker_;        // Combo1
    QLabel* description_;      // Label2

    QFrame* previewPanel_;     // Picture4
    QLabel* previewPicture_;   // Picture3

    QFrame* settingsPanel_;    // Picture2
    QGridLayout* settingsGrid_ = nullptr;
    QLabel* widthCaption_;     // Label7
    QLineEdit* width_;         // Text5
    QLabel* heightCaption_;    // Label9
    QLineEdit* height_;        // Text6
    QLabel* imageCaption_;     // Label3
    QLineEdit* image_;         // Text1
    QPushButton* browseImage_; // Command12
    QLabel* secondCaption_;    // Label4
    QLineEdit* second_;        // Text2
    QPushButton* browseSecond_;  // Command3
    ui::PickColor* pickColor_;   // Label8
    QLabel* fourthCaption_;    // Label5
    QLineEdit* number_;        // Text4
    QLabel* numberNote_;       // Label10
    QComboBox* target_;        // Combo2
    QLabel* sliderCaption_;    // Label15
    QLabel* sliderLow_;        // Label13
    QSlider* slider_;          // Slider2
    QLabel* sliderHigh_;       // Label14

    QFrame* rotationPanel_;    // Picture1
    std::array<QSlider*, 3> rotation_{};  // Slider1(0..2)

    // The parts of the last colour picked with "Select"; every opening
    // starts from black.
    std::array<int, 3> background_{0, 0, 0};
};

}  // namespace quillon::gui
