/*
 * Builds the dynamic button dialog from three frames, one for each button state: normal, under the
 * pointer, and clicked. The file-local StateFrame helper lays out each frame with a picture,
 * captions and fields. Five Browse buttons fill their line edits from a file dialog. The
 * properties button opens AppletPropsWindow modally, and that dialog writes the shared button
 * properties in the AppContext. resultNow copies every field, plus context().buttonProperties,
 * into DynamicButtonSettings for generateButton; done passes the result to finishDone. The
 * constructor empties the shared width and height attributes, so they stay empty unless the
 * properties dialog is confirmed again.
 */
#include "text/DynaButWindow.h"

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
#include "text/AppletPropsWindow.h"
#include "text/Button.h"
#include "ui/HelpButton.h"
#include "ui/Pictures.h"
#include "ui/Spoken.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// Minimum width, in pixels, of every line edit in the three frames.
constexpr int kFieldWidth = 260;

// One state's frame: its picture on the left, caption and field rows on the right.
class StateFrame {
public:
    // The grid has no parent at first. It is owned once it is added to the frame's row layout at
    // the end of the constructor. StateFrame itself is a stack local, but every widget it makes is
    // parented to the frame and outlives it.
    StateFrame(const QString& title, const char* frameName, const QString& picture, QWidget* parent)
        : frame_(new QGroupBox(title, parent)), grid_(new QGridLayout)
    {
        frame_->setObjectName(QString::fromLatin1(frameName));
        auto* image = new QLabel(frame_);
        // The picture is drawn at 96x56 logical pixels for the parent's device pixel ratio.
        image->setPixmap(ui::picturePixmap(picture, QSize(96, 56), parent->devicePixelRatioF()));
        image->setAlignment(Qt::AlignCenter);
        // Gives every frame's picture column the same width. Together with the equal caption
        // widths set later, this makes the fields of all three frames start at one x position.
        image->setMinimumWidth(112);
        // The picture is named after its frame, so a screen reader has something to announce for
        // it.
        image->setAccessibleName(title);
        grid_->setColumnStretch(1, 1);
        auto* row = new QHBoxLayout(frame_);
        row->addWidget(image, 0, Qt::AlignTop);
        row->addLayout(grid_, 1);
    }

    QGroupBox* frame() const { return frame_; }

    QLineEdit* lineEdit(const char* name)
    {
        auto* edit = new QLineEdit(frame_);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMinimumWidth(kFieldWidth);
        return edit;
    }

    // caption: "Browse..." with an access key no other Browse of the window takes.
    QPushButton* browseButton(const char* name, const QString& caption)
    {
        auto* button = new QPushButton(caption, frame_);
        button->setObjectName(QString::fromLatin1(name));
        // Auto-default is off, so pressing Enter in a field triggers the window's default button,
        // Done, rather than this Browse button.
        button->setAutoDefault(false);
        return button;
    }

    // The three frames share their captions: a screen reader hears the
    // frame's title first, so it can tell the fields apart.
    QString spokenName(const QString& caption) const
    {
        // Example: the caption "Play this sound:" in the clicked frame is spoken as the clicked
        // frame's title, then a comma, then the caption.
        return ui::spokenCaption(frame_->title()) + QStringLiteral(", ") + ui::spokenCaption(caption);
    }

    // side: a Browse button, or null; place: what holds the field, if not the field itself.
    void addRow(const QString& text, QWidget* field, QWidget* side = nullptr, QWidget* place = nullptr)
    {
        // As the buddy, the field receives focus when the caption's access key is pressed.
        auto* label = new QLabel(text, frame_);
        label->setBuddy(field);
        field->setAccessibleName(spokenName(text));
        // Stored so the constructor can give every caption in all three frames the same width.
        captions_.push_back(label);
        // Each call appends a new row after those already in the grid.
        const int row = grid_->rowCount();
        grid_->addWidget(label, row, 0);
        // The target combo is passed in wrapped in a row widget. The wrapper takes the stretching
        // cell, so the combo keeps its own width. The caption, buddy and spoken name still point
        // at the combo itself.
        grid_->addWidget(place ? place : field, row, 1);
        if (side)
            grid_->addWidget(side, row, 2);
    }

    const std::vector<QLabel*>& captions() const { return captions_; }

private:
    QGroupBox* frame_;
    QGridLayout* grid_;
    std::vector<QLabel*> captions_;
};

}  // namespace

DynaButWindow::DynaButWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("DynaBut"), tr("Dynamic Button"), parent)
{
    // Each opening needs the properties confirmed anew; the lines stay.
    context.buttonProperties.heightAttribute.clear();
    context.buttonProperties.widthAttribute.clear();

    auto* heading = new QLabel(tr("The Dynamic Button applet allows you to create buttons for your Web page which "
                                  "change and make sounds when the user moves the mouse pointer over them or "
                                  "clicks on them."),
                               this);
    heading->setObjectName(QStringLiteral("Label6"));
    QFont headingFont(QStringLiteral("Arial"));
    // Sets 8.25 points as a fractional size, which a whole-number point size cannot express.
    headingFont.setPointSizeF(8.25);
    heading->setFont(headingFont);
    heading->setWordWrap(true);

    const QString imageCaption = tr("Button Image:");
    const QString textCaption = tr("Text you wish to be on the button:");
    const QString soundCaption = tr("Play this sound:");

    // All three frames reuse the same caption strings; spokenName keeps their fields apart for a
    // screen reader.
    StateFrame normal(tr("Button properties when mouse pointer is not interacting with the button:"), "Frame1",
                      QStringLiteral("button-normal"), this);
    normalImage_ = normal.lineEdit("Text2");
    auto* normalBrowse = normal.browseButton("Command5", tr("&Browse..."));
    // Five buttons read "Browse...": each name says what it looks for.
    normalBrowse->setAccessibleName(tr("Browse for the normal image"));
    normal.addRow(imageCaption, normalImage_, normalBrowse);
    normalText_ = normal.lineEdit("Text5");
    normal.addRow(textCaption, normalText_);

    StateFrame over(tr("Button properties when mouse pointer is moved over the button:"), "Frame2",
                    QStringLiteral("button-over"), this);
    overImage_ = over.lineEdit("Text6");
    auto* overBrowse = over.browseButton("Command9", tr("B&rowse..."));
    overBrowse->setAccessibleName(tr("Browse for the image under the mouse pointer"));
    over.addRow(imageCaption, overImage_, overBrowse);
    overText_ = over.lineEdit("Text22");
    over.addRow(textCaption, overText_);
    overSound_ = over.lineEdit("Text28");
    auto* overSoundBrowse = over.browseButton("Command16", tr("Br&owse..."));
    overSoundBrowse->setAccessibleName(tr("Browse for the sound under the mouse pointer"));
    over.addRow(soundCaption, overSound_, overSoundBrowse);

    StateFrame clicked(tr("Button properties when mouse pointer is clicked on the button:"), "Frame3",
                       QStringLiteral("button-clicked"), this);
    clickedImage_ = clicked.lineEdit("Text23");
    auto* clickedBrowse = clicked.browseButton("Command14", tr("Bro&wse..."));
    clickedBrowse->setAccessibleName(tr("Browse for the clicked image"));
    clicked.addRow(imageCaption, clickedImage_, clickedBrowse);
    clickedText_ = clicked.lineEdit("Text24");
    clicked.addRow(textCaption, clickedText_);
    url_ = clicked.lineEdit("Text27");
    clicked.addRow(tr("Go to this URL when button is clicked:"), url_);
    // The target is an editable combo, not a line edit. The user can pick an entry from
    // TargetFrameList or type a frame name of their own.
    target_ = new QComboBox(clicked.frame());
    target_->setObjectName(QStringLiteral("Combo1"));
    target_->setEditable(true);
    ui::fillCombo(target_, TargetFrameList);
    target_->setMinimumWidth(140);
    auto* targetRow = new QWidget(clicked.frame());
    auto* targetLayout = new QHBoxLayout(targetRow);
    // Zero margins keep the wrapped combo aligned with the line edits in the rows above it.
    targetLayout->setContentsMargins(0, 0, 0, 0);
    targetLayout->addWidget(target_);
    targetLayout->addStretch();
    clicked.addRow(tr("Name of Frame to target:"), target_, nullptr, targetRow);
    clickedSound_ = clicked.lineEdit("Text29");
    auto* clickedSoundBrowse = clicked.browseButton("Command15", tr("Brow&se..."));
    clickedSoundBrowse->setAccessibleName(tr("Browse for the clicked sound"));
    clicked.addRow(soundCaption, clickedSound_, clickedSoundBrowse);

    // The three frames' fields start in one column.
    int captionWidth = 0;
    // Two passes are needed: the first finds the widest caption across all three frames, and the
    // second applies that width to every caption. Example: captions 180, 220 and 205 pixels wide
    // all get a minimum width of 220.
    for (const StateFrame* f : {&normal, &over, &clicked}) {
        for (QLabel* label : f->captions())
            captionWidth = std::max(captionWidth, label->sizeHint().width());
    }
    for (const StateFrame* f : {&normal, &over, &clicked}) {
        for (QLabel* label : f->captions())
            label->setMinimumWidth(captionWidth);
    }

    auto* properties = new QPushButton(tr("Applet/Text &Properties"), this);
    properties->setObjectName(QStringLiteral("Command6"));
    // Done is the only default button, so Enter anywhere in the window means Done.
    properties->setAutoDefault(false);
    auto* doneButton = new QPushButton(tr("&Done"), this);
    doneButton->setObjectName(QStringLiteral("Command18"));
    doneButton->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    cancel->setAutoDefault(false);
    // The help button is given the window's services.
    auto* help = new ui::HelpButton(services(), this);
    help->setObjectName(QStringLiteral("SSCommand1"));

    // Image boxes use the image filter and sound boxes use the sound filter. Each lambda names the
    // box it fills.
    connect(normalBrowse, &QPushButton::clicked, this, [this] { browse(normalImage_, kButtonImageFilter); });
    connect(overBrowse, &QPushButton::clicked, this, [this] { browse(overImage_, kButtonImageFilter); });
    connect(clickedBrowse, &QPushButton::clicked, this, [this] { browse(clickedImage_, kButtonImageFilter); });
    connect(overSoundBrowse, &QPushButton::clicked, this, [this] { browse(overSound_, kButtonSoundFilter); });
    connect(clickedSoundBrowse, &QPushButton::clicked, this, [this] { browse(clickedSound_, kButtonSoundFilter); });
    connect(properties, &QPushButton::clicked, this, &DynaButWindow::openProperties);
    connect(doneButton, &QPushButton::clicked, this, &DynaButWindow::done);
    // Cancel closes the dialog without calling finishDone, so no result is handed on.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addWidget(properties);
    buttons->addStretch();
    buttons->addWidget(doneButton);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(normal.frame());
    layout->addWidget(over.frame());
    layout->addWidget(clicked.frame());
    layout->addLayout(buttons);
}

// Filter and starting index go to the shared file dialog, and the chosen name replaces the box's
// text.
void DynaButWindow::browse(QLineEdit* target, const char* filter)
{
    // The second entry (GIF or AU files) is the one chosen at first.
    const auto name =
        ui::browseForName(services(), this, ui::FileRequest{tr("Browse..."), QString::fromLatin1(filter), 2, {}});
    if (name)
        target->setText(*name);
}

void DynaButWindow::openProperties()
{
    // The dialog is modal and lives on the stack. It shares this window's context, so whatever it
    // confirms is in context().buttonProperties when resultNow runs later.
    AppletPropsWindow dialog(context(), this);
    dialog.exec();
}

// Reads the boxes at the moment of the call. The size and look come from the shared context as
// they stand then, not from a copy taken when the window opened.
std::optional<GeneratorResult> DynaButWindow::resultNow() const
{
    DynamicButtonSettings s;
    s.normalImage = ui::fieldText(normalImage_);
    s.normalText = ui::fieldText(normalText_);
    s.overImage = ui::fieldText(overImage_);
    s.overText = ui::fieldText(overText_);
    s.overSound = ui::fieldText(overSound_);
    s.clickedImage = ui::fieldText(clickedImage_);
    s.clickedText = ui::fieldText(clickedText_);
    s.url = ui::fieldText(url_);
    // Takes the combo's current text, whether it was picked from the list or typed.
    s.target = ui::fieldText(target_);
    s.clickedSound = ui::fieldText(clickedSound_);
    // If the properties dialog was not confirmed during this opening, the width and height
    // attributes are the empty strings set by the constructor.
    s.properties = context().buttonProperties;
    return generateButton(s);
}

void DynaButWindow::done()
{
    // Hands the freshly built result to the base window's finishing step.
    finishDone(*resultNow());
}

}  // namespace quillon::gui
