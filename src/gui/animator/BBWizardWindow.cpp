/*
 * Builds the billboard wizard's three pages and moves the user between them. The image page's Next
 * starts the per-image page at position 0. There, Previous and Next first save the URL, direction
 * and target boxes into table_ at the current position, and only then move. showImage then loads
 * the new position's saved row back into the boxes. Going past the last image leads to the applet
 * page, and Previous at position 0 leads back to the image page. settings() gathers the image
 * list, table_ and the applet boxes, and both resultNow and done hand them to generateBillboard.
 */
#include "animator/BBWizardWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "snippet/Fields.h"
#include "text/TextForms.h"
#include "ui/PickColor.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// One size serves both the picture label's fixed size and the pixmap requested for it, so the
// picture always fills the label exactly.
constexpr QSize kDirectionPictureSize(64, 64);

// The direction pictures, numbered as the direction table numbers them.
QString directionPictureName(int picture)
{
    // Only picture numbers 1 to 4 have a name; any other number gives an empty name to
    // picturePixmap.
    switch (picture) {
    case 1:
        return QStringLiteral("billboard-down");
    case 2:
        return QStringLiteral("billboard-left");
    case 3:
        return QStringLiteral("billboard-right");
    case 4:
        return QStringLiteral("billboard-up");
    default:
        return {};
    }
}

// The texts keep the table's order, so the combo's item index follows the order of
// kBillboardDirections.
std::vector<std::string_view> directionTexts()
{
    std::vector<std::string_view> texts;
    for (const auto& d : kBillboardDirections)
        texts.push_back(d.text);
    return texts;
}

// The object name lets each box be found by name; the text is the box's starting contents.
QLineEdit* lineEdit(const char* name, QWidget* parent, const QString& text = {})
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// The URL box's caret goes after its tenth character, past "http://".
void caretAfterTenth(QLineEdit* field)
{
    field->setCursorPosition(static_cast<int>(std::min<qsizetype>(10, field->text().size())));
}

QString perImageInstructions()
{
    return QObject::tr(
        "Set the following URLs and transition directions for each billboard image.  These aren't required "
        "settings, but they will allow the user to link to the specified URL when they click on the image.");
}

}  // namespace

BBWizardWindow::BBWizardWindow(ui::AppContext& context, QWidget* parent)
    : WizardWindow(context, QStringLiteral("BBWizard"), tr("Billboard Wizard"), QStringLiteral("billboard-wizard"),
                   parent),
      ownColors_(context.services)
{
    // Image page.
    imagePage_ = new WizardImagePage(context, tr("Billboard Image List:"), this);

    // Per-image page.
    perImagePage_ = new QWidget(this);
    perImagePage_->setObjectName(QStringLiteral("Picture2"));
    imageNumber_ = new QLabel(tr("Image:"), perImagePage_);
    imageNumber_->setObjectName(QStringLiteral("Label6"));
    QFont bold = imageNumber_->font();
    bold.setBold(true);
    imageNumber_->setFont(bold);
    fileName_ = new QLabel(perImagePage_);
    fileName_->setObjectName(QStringLiteral("Label12"));
    fileName_->setTextFormat(Qt::PlainText);
    auto* imageRow = new QHBoxLayout;
    imageRow->addWidget(imageNumber_);
    imageRow->addWidget(fileName_, 1);

    auto* urlFrame = new QGroupBox(tr("URL"), perImagePage_);
    url_ = lineEdit("Text2", urlFrame, QStringLiteral("http://"));
    target_ = listCombo(QStringLiteral("Combo3"), TargetFrameList, urlFrame);
    target_->setMinimumWidth(140);
    auto* urlLayout = new QVBoxLayout(urlFrame);
    urlLayout->addWidget(wizardText(tr("If you wish your billboard images to link to another Web page when the "
                                       "user clicks on it, then specify the URL of that page below:"),
                                    urlFrame));
    urlLayout->addWidget(url_);
    urlLayout->addWidget(
        fieldLabel(tr("Frame to target (type _Blank to have the URL open in a new browser window):"), target_,
                   urlFrame));
    urlLayout->addWidget(target_, 0, Qt::AlignLeft);

    auto* directionFrame = new QGroupBox(tr("Direction"), perImagePage_);
    // The direction box lists the table's direction texts, but it can also hold a stored code or
    // typed text (see loadBoxes).
    direction_ = listCombo(QStringLiteral("Combo1"), directionTexts(), directionFrame);
    direction_->setMinimumWidth(180);
    directionView_ = new QLabel(directionFrame);
    directionView_->setObjectName(QStringLiteral("Picture3"));
    // The fixed size stops the layout from shifting when a picture is shown or changed.
    directionView_->setFixedSize(kDirectionPictureSize);
    directionView_->setAccessibleName(tr("Picture of the direction"));
    auto* directionText =
        fieldLabel(tr("Specify the direction you want the image to move in:"), direction_, directionFrame);
    directionText->setWordWrap(true);
    auto* directionGrid = new QGridLayout(directionFrame);
    directionGrid->addWidget(directionText, 0, 0);
    directionGrid->addWidget(direction_, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    // The picture spans both grid rows, so it sits beside the label and the box; column 0 takes
    // any extra width.
    directionGrid->addWidget(directionView_, 0, 1, 2, 1);
    directionGrid->setColumnStretch(0, 1);

    auto* perImagePrevious = wizardButton("Command5", tr("<< &Previous"), perImagePage_);
    perImageNext_ = wizardButton("Command6", tr("&Next >>"), perImagePage_);
    auto* perImageButtons = new QHBoxLayout;
    perImageButtons->addStretch();
    perImageButtons->addWidget(perImagePrevious);
    perImageButtons->addWidget(perImageNext_);
    auto* perImageLayout = new QVBoxLayout(perImagePage_);
    perImageLayout->setContentsMargins(0, 0, 0, 0);
    perImageLayout->addLayout(imageRow);
    perImageLayout->addWidget(urlFrame);
    perImageLayout->addWidget(directionFrame);
    perImageLayout->addStretch();
    perImageLayout->addLayout(perImageButtons);

    // Applet page.
    appletPage_ = new QWidget(this);
    appletPage_->setObjectName(QStringLiteral("Picture5"));
    width_ = lineEdit("Text20", appletPage_);
    height_ = lineEdit("Text21", appletPage_);
    // The background box lists no colours: typed, or picked with Select.
    background_ = listCombo(QStringLiteral("Combo4"), std::vector<std::string_view>{}, appletPage_);
    background_->setMinimumWidth(140);
    auto* pick = new ui::PickColor(ownColors_, background_, appletPage_);
    pick->setObjectName(QStringLiteral("Label16"));
    alignment_ = listCombo(QStringLiteral("Combo2"), AlignmentList, appletPage_);
    auto* appletLayout = wizardAppletLayout(
        {width_,
         tr("Enter the Applet Width in pixels (this is usually the width  of the images in your billboard):"),
         height_,
         tr("Enter the Applet Height in pixels (this is usually the height of the images in your billboard):"),
         background_, pick, alignment_},
        appletPage_);

    auto* delayFrame = new QGroupBox(tr("Frame Delay"), appletPage_);
    delay_ = lineEdit("Text1", delayFrame);
    delay_->setMaximumWidth(100);
    auto* delayLayout = new QVBoxLayout(delayFrame);
    delayLayout->addWidget(wizardText(tr("Specify the delay between images for your billboard (in seconds).  "
                                         "The default setting is 1second."),
                                      delayFrame));
    delayLayout->addWidget(delay_);

    auto* appletPreviousButton = wizardButton("Command4", tr("<< &Previous"), appletPage_);
    doneButton_ = wizardButton("Command2", tr("&Done"), appletPage_);
    auto* appletButtons = new QHBoxLayout;
    appletButtons->addStretch();
    appletButtons->addWidget(appletPreviousButton);
    appletButtons->addWidget(doneButton_);
    appletLayout->addWidget(delayFrame);
    appletLayout->addStretch();
    appletLayout->addLayout(appletButtons);

    // The pages are added in the order the buttons step through them, each with the row of buttons
    // it shows.
    addPage(imagePage_, imagePage_->buttonRow());
    addPage(perImagePage_, perImageButtons);
    addPage(appletPage_, appletButtons);

    connect(imagePage_->nextButton(), &QPushButton::clicked, this, &BBWizardWindow::imagePageNext);
    connect(perImagePrevious, &QPushButton::clicked, this, &BBWizardWindow::perImagePrevious);
    connect(perImageNext_, &QPushButton::clicked, this, &BBWizardWindow::perImageNext);
    connect(appletPreviousButton, &QPushButton::clicked, this, &BBWizardWindow::appletPrevious);
    connect(doneButton_, &QPushButton::clicked, this, &BBWizardWindow::done);
    // The picture follows the box, typed or picked.
    connect(direction_, &QComboBox::editTextChanged, this, &BBWizardWindow::showDirection);
    // activated passes the picked item's own text, and editTextChanged covers typing, so both
    // paths end in showDirection.
    connect(direction_, &QComboBox::activated, this,
            [this](int index) { showDirection(direction_->itemText(index)); });

    // Shows a picture for the starting text before any page appears; an empty box shows the
    // default transition's picture.
    showDirection(direction_->currentText());
    showImagePage();
}

void BBWizardWindow::showImagePage()
{
    showPage(imagePage_, tr("Choose Billboard Images"),
             tr("Using the File/Directory boxes below, add the images to the Billboard Image list on the left in "
                "the order you want them to appear in your billboard animation.  You can move images in the list "
                "using the cut/copy/paste buttons below."),
             imagePage_->nextButton());
}

void BBWizardWindow::showPerImagePage(const QString& title)
{
    showPage(perImagePage_, title, perImageInstructions(), perImageNext_);
}

void BBWizardWindow::showAppletPage()
{
    showPage(appletPage_, tr("Set Applet Properties"),
             tr("Set these applet settings for your billboard animation.  The applet width and height properties "
                "are required in order for your billboard to display correctly."),
             doneButton_);
}

// Starts the step through the images at the first one, after the user has set up the image list.
void BBWizardWindow::imagePageNext()
{
    showPerImagePage(tr("Set Billboard  Properties"));
    caretAfterTenth(url_);
    position_ = 0;
    // The count is at least 1, so an empty list still gives one per-image step: 3 images give
    // count_ 3, and 0 images give count_ 1 with a blank file name.
    count_ = std::max<std::size_t>(1, imagePage_->images().rows().size());
    // The boxes are not reloaded: they still hold what position 0 left in them.
    const auto& images = imagePage_->images().rows();
    imageNumber_->setText(tr("Image  1:"));
    fileName_->setText(images.empty() ? QString() : ui::toQt(images.front()));
}

void BBWizardWindow::showImage(std::size_t position)
{
    const auto& images = imagePage_->images().rows();
    // The label counts from 1, so position 2 shows "Image  3:"; a position past the list shows no
    // file name.
    imageNumber_->setText(tr("Image  %1:").arg(position + 1));
    fileName_->setText(position < images.size() ? ui::toQt(images[position]) : QString());
    url_->setText(QStringLiteral("http://"));
    caretAfterTenth(url_);
    url_->setFocus();
    loadBoxes();
}

// Saving comes before the increment, so the boxes are stored under the image they were filled in
// for.
void BBWizardWindow::perImageNext()
{
    saveBoxes();
    ++position_;
    // With 3 images, Next at position 2 makes position_ 3, which equals count_, so the applet page
    // opens and position_ is left at count_.
    if (position_ == count_) {
        showAppletPage();
        return;
    }
    showImage(position_);
}

void BBWizardWindow::perImagePrevious()
{
    // The boxes are saved even when leaving for the image page, so that image's settings are kept
    // if the user comes back.
    saveBoxes();
    if (position_ == 0) {
        showImagePage();
        return;
    }
    --position_;
    showImage(position_);
}

void BBWizardWindow::appletPrevious()
{
    // The number and file name labels still show the last image.
    position_ = count_ - 1;
    showPerImagePage(tr("Set Billboard Properties"));
    // Restores the last image's saved boxes, because the boxes may not still hold its values.
    loadBoxes();
}

void BBWizardWindow::saveBoxes()
{
    // The direction is stored as whatever the box's text is, whether it is a listed text or a
    // typed code.
    table_.saveBoxes(position_, ui::fieldText(url_), ui::fieldText(direction_), ui::fieldText(target_));
}

void BBWizardWindow::loadBoxes()
{
    const BillboardBoxes boxes = table_.loadBoxes(position_);
    url_->setText(ui::toQt(boxes.url));
    // The stored code itself ("scroll(8)"), not the direction's text.
    direction_->setEditText(ui::toQt(boxes.direction));
    target_->setEditText(ui::toQt(boxes.target));
}

void BBWizardWindow::showDirection(const QString& text)
{
    // An empty box is written as scroll(2), so it shows that picture; any
    // other text leaves the picture as it was.
    const std::string typed = ui::toStd(text);
    // Only text that findBillboardDirection recognises changes the picture.
    const BillboardDirection* direction =
        findBillboardDirection(typed.empty() ? kBillboardDefaultTransition : std::string_view(typed));
    if (!direction)
        return;
    // The picture's number is kept for directionPicture(); it stays 0 until a direction is first
    // found.
    directionPicture_ = direction->picture;
    directionView_->setPixmap(
        ui::picturePixmap(directionPictureName(direction->picture), kDirectionPictureSize, devicePixelRatioF()));
    directionView_->setToolTip(ui::toQt(direction->text));
}

BillboardSettings BBWizardWindow::settings() const
{
    BillboardSettings s;
    s.images = imagePage_->images().rows();
    // The whole table goes in, with a row for each position the user has saved.
    s.imageSettings = table_;
    s.width = ui::fieldText(width_);
    s.height = ui::fieldText(height_);
    s.backgroundColor = ui::fieldText(background_);
    s.alignment = ui::fieldText(alignment_);
    s.delay = ui::fieldText(delay_);
    return s;
}

std::optional<GeneratorResult> BBWizardWindow::resultNow() const
{
    // Builds the result from the pages' current contents without moving between pages.
    return generateBillboard(settings());
}

void BBWizardWindow::done()
{
    // The settings are read once, so the result and the empty-list check both see the same
    // snapshot.
    const auto s = settings();
    // An empty list sends the user back to where images are added.
    if (!finishDone(generateBillboard(s)) && s.images.empty())
        showImagePage();
}

}  // namespace quillon::gui
