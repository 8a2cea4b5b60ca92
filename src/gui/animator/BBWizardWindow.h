// "Billboard Wizard": a billboard of images that scroll in one after the
// other. The image page picks and orders the images, the per-image page
// steps through them for each one's link, target and direction, the applet
// page sets the size, colour, alignment and delay.
#pragma once

#include <cstddef>

#include "animator/Billboard.h"
#include "animator/WizardPages.h"
#include "ui/Services.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillon::gui {

class BBWizardWindow : public WizardWindow {
    Q_OBJECT
public:
    BBWizardWindow(ui::AppContext& context, QWidget* parent);

    WizardImagePage* imagePage() const { return imagePage_; }
    QWidget* perImagePage() const { return perImagePage_; }
    QWidget* appletPage() const { return appletPage_; }
    // The image shown on the per-image page, and how many there are to step through.
    std::size_t position() const { return position_; }
    std::size_t imageCount() const { return count_; }
    const BillboardImageSettings& imageSettings() const { return table_; }
    // The direction picture shown (1 to 4, as the direction table numbers them); 0 for none yet.
    int directionPicture() const { return directionPicture_; }

    // The pages' buttons.
    void imagePageNext();
    void perImagePrevious();
    void perImageNext();
    void appletPrevious();
    void done();
    std::optional<GeneratorResult> resultNow() const override;

private:
    void showImagePage();
    void showPerImagePage(const QString& title);
    void showAppletPage();
    // The number and file name labels, a fresh URL box, then the row's settings.
    void showImage(std::size_t position);
    void saveBoxes();
    void loadBoxes();
    void showDirection(const QString& text);
    BillboardSettings settings() const;

    ui::ColorDialog ownColors_;
    BillboardImageSettings table_;
    std::size_t position_ = 0;
    std::size_t count_ = 1;
    int directionPicture_ = 0;

    WizardImagePage* imagePage_;
    QWidget* perImagePage_;
    QWidget* appletPage_;
    QLabel* imageNumber_;
    QLabel* fileName_;
    QLineEdit* url_;
    QComboBox* target_;
    QComboBox* direction_;
    QLabel* directionView_;
    QPushButton* perImageNext_;
    QLineEdit* width_;
    QLineEdit* height_;
    QComboBox* background_;
    QComboBox* alignment_;
    QLineEdit* delay_;
    QPushButton* doneButton_;
};

}  // namespace quillon::gui
