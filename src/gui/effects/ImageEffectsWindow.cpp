/*
 * Builds the modal window for choosing one of the image effects and its settings, and turns them
 * into the generator's input. One stage holds three panels that take turns: the preview panel with
 * its picture, the settings panel, and the rotation sliders. The settings panel's captions and
 * boxes come from effectPanel for the chosen effect. A choice in the combo box calls chooseEffect,
 * which clears the boxes and calls configurePanel, while the preview buttons call showPreview.
 * Done collects every field through settings(), passes them to generateImageEffect and hands the
 * outcome to finishDone.
 */
#include "effects/ImageEffectsWindow.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "snippet/Fields.h"
#include "ui/Pictures.h"
#include "ui/PickColor.h"
#include "ui/Spoken.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// The preview label is fixed to this size, and showPreview asks for the picture at the same size.
constexpr QSize kPreviewSize(240, 180);

// Picture resource name for each effect; a value outside the four cases falls past the switch and
// gets an empty name.
QString pictureOf(ImageEffect effect)
{
    switch (effect) {
    case ImageEffect::Fade:
        return QStringLiteral("effect-fade");
    case ImageEffect::Cube:
        return QStringLiteral("effect-cube");
    case ImageEffect::Ripple:
        return QStringLiteral("effect-ripple");
    case ImageEffect::Lake:
        return QStringLiteral("effect-lake");
    }
    return {};
}

// Each helper below gives its widget the object name the caller passes, so every box and caption
// can be found by name.
QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel* boldLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = label(name, text, parent);
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    return l;
}

QLineEdit* lineEdit(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// Not auto-default: a button that takes the focus does not become the dialog's default, so Enter
// keeps going to Done, the one button made default.
QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Every slider here is horizontal with ticks below and at least 200 pixels wide; range and steps
// are set by the caller.
QSlider* slider(const QString& name, QWidget* parent)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setTickPosition(QSlider::TicksBelow);
    s->setMinimumWidth(200);
    return s;
}

}  // namespace

ImageEffectsWindow::ImageEffectsWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("ImageEffects"), tr("Image Effects"), parent)
{
    auto* pickLabel = boldLabel(QStringLiteral("Label1"), tr("Pick an effect:"), this);
    picker_ = new QComboBox(this);
    picker_->setObjectName(QStringLiteral("Combo1"));
    picker_->setEditable(true);
    picker_->setMinimumWidth(220);
    // The activated index is used to look up kImageEffects, so the names must be listed in the
    // same order as the effects.
    ui::fillCombo(picker_, kImageEffectNames);
    // Leaving the box after typing an effect's name (Tab, Enter, a click
    // elsewhere) would make Qt select the matching entry and report it as
    // chosen, emptying the panel: only a choice from the list reconfigures,
    // a typed name is read by Done alone.
    disconnect(picker_->lineEdit(), &QLineEdit::editingFinished, picker_, nullptr);
    pickLabel->setBuddy(picker_);
    // The bounds check ignores -1 and any entry beyond the effects list, so only a listed effect
    // reaches chooseEffect.
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(kImageEffects.size()))
            chooseEffect(kImageEffects[static_cast<std::size_t>(index)]);
    });

    auto* descriptionBox = new QGroupBox(tr("Description"), this);
    descriptionBox->setObjectName(QStringLiteral("Frame1"));
    description_ = label(QStringLiteral("Label2"), ui::toQt(kImageEffectsOpeningDescription), descriptionBox);
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest description, so the box keeps its height.
    description_->setMinimumHeight(description_->fontMetrics().lineSpacing() * 3);
    auto* descriptionLayout = new QVBoxLayout(descriptionBox);
    descriptionLayout->addWidget(description_);

    // The panels and the preview picture must exist before the stage layout below adds them.
    buildPreviewPanel();
    buildSettingsPanel();
    buildRotationPanel();

    auto* doneButton = button(QStringLiteral("Command1"), tr("&Done"), this);
    doneButton->setDefault(true);
    auto* cancelButton = button(QStringLiteral("Command2"), tr("&Cancel"), this);
    connect(doneButton, &QPushButton::clicked, this, &ImageEffectsWindow::done);
    // Cancel only rejects the dialog; no settings are read.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(pickLabel);
    pickRow->addWidget(picker_);
    pickRow->addStretch();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(doneButton);
    buttonRow->addWidget(cancelButton);

    // The panels take turns in one area, which keeps the size of the largest,
    // so the window neither changes size nor moves its buttons.
    stage_ = new QWidget(this);
    stage_->setObjectName(QStringLiteral("Stage"));
    auto* stageLayout = new QVBoxLayout(stage_);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    stageLayout->addWidget(previewPanel_);
    stageLayout->addWidget(previewPicture_, 0, Qt::AlignHCenter);
    stageLayout->addWidget(settingsPanel_);
    stageLayout->addWidget(rotationPanel_);
    stageLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pickRow);
    layout->addWidget(descriptionBox);
    layout->addWidget(stage_, 1);
    layout->addLayout(buttonRow);

    // Runs last, once every panel sits in the stage, because it measures the stage in each look;
    // it leaves the window showing the opening look.
    keepOneSize();
    picker_->setFocus(Qt::OtherFocusReason);
}

void ImageEffectsWindow::buildPreviewPanel()
{
    previewPanel_ = new QFrame(this);
    previewPanel_->setObjectName(QStringLiteral("Picture4"));
    auto* note = label(QStringLiteral("Label16"), ui::toQt(kImageEffectsPreviewNote), previewPanel_);
    note->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    // Four names and four captions, read by the effect's index, so the loop relies on
    // kImageEffects holding no more than four effects.
    const QString names[] = {QStringLiteral("Command4"), QStringLiteral("Command5"), QStringLiteral("Command6"),
                             QStringLiteral("Command7")};
    // The effects' names, each with an access key of its own.
    const QString captions[] = {tr("Image &Fade"), tr("Image C&ube"), tr("Image &Ripple"), tr("&Lake Reflection")};
    for (std::size_t i = 0; i < kImageEffects.size(); ++i) {
        const ImageEffect effect = kImageEffects[i];
        auto* b = button(names[i], captions[i], previewPanel_);
        // The effect is captured by value, so each button keeps its own effect after the loop
        // ends.
        connect(b, &QPushButton::clicked, this, [this, effect] { showPreview(effect); });
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(previewPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(note);
    layout->addLayout(buttons);

    // A child of the window rather than of the preview panel: the constructor places it in the
    // stage on its own, and it is shown and hidden apart from the panel.
    previewPicture_ = new QLabel(this);
    previewPicture_->setObjectName(QStringLiteral("Picture3"));
    previewPicture_->setFixedSize(kPreviewSize);
}

void ImageEffectsWindow::buildSettingsPanel()
{
    settingsPanel_ = new QFrame(this);
    settingsPanel_->setObjectName(QStringLiteral("Picture2"));
    settingsPanel_->setFrameShape(QFrame::StyledPanel);

    // Captions start empty; configurePanel writes them for each effect.
    widthCaption_ = label(QStringLiteral("Label7"), {}, settingsPanel_);
    width_ = lineEdit(QStringLiteral("Text5"), settingsPanel_);
    heightCaption_ = label(QStringLiteral("Label9"), {}, settingsPanel_);
    height_ = lineEdit(QStringLiteral("Text6"), settingsPanel_);
    for (auto* size : {width_, height_})
        size->setMaximumWidth(80);
    widthCaption_->setBuddy(width_);
    heightCaption_->setBuddy(height_);

    imageCaption_ = label(QStringLiteral("Label3"), {}, settingsPanel_);
    image_ = lineEdit(QStringLiteral("Text1"), settingsPanel_);
    browseImage_ = button(QStringLiteral("Command12"), tr("&Browse..."), settingsPanel_);
    imageCaption_->setBuddy(image_);
    connect(browseImage_, &QPushButton::clicked, this, &ImageEffectsWindow::browseFirst);

    secondCaption_ = label(QStringLiteral("Label4"), {}, settingsPanel_);
    second_ = lineEdit(QStringLiteral("Text2"), settingsPanel_);
    secondCaption_->setBuddy(second_);
    browseSecond_ = button(QStringLiteral("Command3"), tr("Br&owse..."), settingsPanel_);
    connect(browseSecond_, &QPushButton::clicked, this, &ImageEffectsWindow::browseSecond);
    // The colour picker works with the second box; its colour is kept as red, green and blue in
    // background_, which settings() reads. chooseEffect does not clear it, so a picked colour
    // outlasts a change of effect.
    pickColor_ = new ui::PickColor(context().mainColorDialog, second_, settingsPanel_);
    pickColor_->setObjectName(QStringLiteral("Label8"));
    connect(pickColor_, &ui::PickColor::colorPicked, this,
            [this](const QColor& color) { background_ = {color.red(), color.green(), color.blue()}; });

    fourthCaption_ = label(QStringLiteral("Label5"), {}, settingsPanel_);
    number_ = lineEdit(QStringLiteral("Text4"), settingsPanel_);
    number_->setMaximumWidth(80);
    numberNote_ = label(QStringLiteral("Label10"), {}, settingsPanel_);
    target_ = new QComboBox(settingsPanel_);
    target_->setObjectName(QStringLiteral("Combo2"));
    target_->setEditable(true);
    ui::fillCombo(target_, TargetFrameList);
    target_->setMinimumWidth(160);

    sliderCaption_ = label(QStringLiteral("Label15"), {}, settingsPanel_);
    sliderLow_ = boldLabel(QStringLiteral("Label13"), {}, settingsPanel_);
    slider_ = slider(QStringLiteral("Slider2"), settingsPanel_);
    sliderHigh_ = boldLabel(QStringLiteral("Label14"), {}, settingsPanel_);

    // Text4 with its note and Combo2 share one place, as do Command3 and Label8.
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_);
    numberRow->addWidget(numberNote_, 1);
    numberRow->addWidget(target_);
    numberRow->addStretch();

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(width_);
    sizeRow->addSpacing(16);
    sizeRow->addWidget(heightCaption_);
    sizeRow->addWidget(height_);
    sizeRow->addStretch();

    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(sliderLow_);
    sliderRow->addWidget(slider_, 1);
    sliderRow->addWidget(sliderHigh_);

    auto* grid = new QGridLayout(settingsPanel_);
    settingsGrid_ = grid;
    grid->setColumnStretch(1, 1);
    grid->addWidget(widthCaption_, 0, 0);
    // Column 0 holds the captions, column 1 stretches; the size row spans columns 1 and 2 and
    // carries its own height caption.
    grid->addLayout(sizeRow, 0, 1, 1, 2);
    grid->addWidget(imageCaption_, 1, 0);
    grid->addWidget(image_, 1, 1);
    grid->addWidget(browseImage_, 1, 2);
    grid->addWidget(secondCaption_, 2, 0);
    grid->addWidget(second_, 2, 1);
    grid->addWidget(browseSecond_, 2, 2);
    // Same cell as the Browse button: configurePanel shows the one that matches the effect's
    // secondButton value, and so never both.
    grid->addWidget(pickColor_, 2, 2);
    grid->addWidget(fourthCaption_, 3, 0);
    grid->addLayout(numberRow, 3, 1, 1, 2);
    grid->addWidget(sliderCaption_, 4, 0);
    grid->addLayout(sliderRow, 4, 1, 1, 2);
    image_->setMinimumWidth(220);
}

void ImageEffectsWindow::buildRotationPanel()
{
    rotationPanel_ = new QFrame(this);
    rotationPanel_->setObjectName(QStringLiteral("Picture1"));
    rotationPanel_->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(rotationPanel_);
    grid->setColumnStretch(2, 1);
    // One row per rotation slider; row 0 is named "Label17" and "Slider1(0)", row 2 "Label19" and
    // "Slider1(2)".
    for (std::size_t i = 0; i < rotation_.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* caption = label(QStringLiteral("Label%1").arg(17 + row), ui::toQt(kRotationCaptions[i]), rotationPanel_);
        auto* s = slider(QStringLiteral("Slider1(%1)").arg(row), rotationPanel_);
        s->setRange(kRotationMin, kRotationMax);
        s->setValue(kRotationStart);
        s->setTickInterval(kRotationTick);
        s->setSingleStep(kRotationSmallStep);
        s->setPageStep(kRotationLargeStep);
        caption->setBuddy(s);
        rotation_[i] = s;
        grid->addWidget(caption, row, 0);
        grid->addWidget(boldLabel(QStringLiteral("Slow%1").arg(row), tr("Slow"), rotationPanel_), row, 1);
        grid->addWidget(s, row, 2);
        grid->addWidget(boldLabel(QStringLiteral("Fast%1").arg(row), tr("Fast"), rotationPanel_), row, 3);
    }
}

// Switches from the opening look to the settings panel for the chosen effect, then moves the focus
// to the width box.
void ImageEffectsWindow::chooseEffect(ImageEffect effect)
{
    previewPanel_->hide();
    previewPicture_->hide();
    settingsPanel_->show();

    // Only the five text boxes are cleared; the target list, the rotation sliders and the picked
    // colour keep what they held.
    for (auto* box : {image_, second_, number_, width_, height_})
        box->clear();

    configurePanel(effect);
    width_->setFocus(Qt::OtherFocusReason);
}

void ImageEffectsWindow::configurePanel(ImageEffect effect)
{
    // Every caption, flag and slider bound below comes from this one table entry.
    const EffectPanel& p = effectPanel(effect);
    widthCaption_->setText(ui::toQt(p.widthCaption));
    heightCaption_->setText(ui::toQt(p.heightCaption));
    imageCaption_->setText(ui::toQt(p.imageCaption));

    secondCaption_->setText(ui::toQt(p.secondCaption));
    // Both buttons read "Browse...": each name says which box it fills.
    browseImage_->setAccessibleName(tr("Browse for %1").arg(ui::spokenCaption(imageCaption_->text())));
    browseSecond_->setAccessibleName(tr("Browse for %1").arg(ui::spokenCaption(secondCaption_->text())));
    secondCaption_->setVisible(p.secondBoxShown);
    second_->setVisible(p.secondBoxShown);
    browseSecond_->setVisible(p.secondButton == SecondBoxButton::Browse);
    pickColor_->setVisible(p.secondButton == SecondBoxButton::PickColor);

    fourthCaption_->setText(ui::toQt(p.fourthCaption));
    fourthCaption_->setVisible(p.fourthCaptionShown);
    number_->setVisible(p.numberBoxShown);
    numberNote_->setText(ui::toQt(p.numberNote));
    numberNote_->setVisible(p.numberBoxShown);
    target_->setVisible(p.targetShown);
    // The fourth caption labels whichever box the effect shows in its row.
    QWidget* fourthBox = p.targetShown ? static_cast<QWidget*>(target_) : static_cast<QWidget*>(number_);
    fourthCaption_->setBuddy(fourthBox);
    ui::nameAfterCaption(fourthBox, fourthCaption_->text());
    number_->setAccessibleDescription(numberNote_->text());

    sliderCaption_->setText(ui::toQt(p.sliderCaption));
    sliderLow_->setText(ui::toQt(p.sliderLow));
    sliderHigh_->setText(ui::toQt(p.sliderHigh));
    sliderCaption_->setBuddy(slider_);
    ui::nameAfterCaption(slider_, sliderCaption_->text());
    slider_->setAccessibleDescription(tr("From %1 to %2").arg(sliderLow_->text(), sliderHigh_->text()));
    // The slider's caption, its two end labels and the slider itself are shown or hidden together.
    for (QWidget* w : {static_cast<QWidget*>(sliderCaption_), static_cast<QWidget*>(sliderLow_),
                       static_cast<QWidget*>(slider_), static_cast<QWidget*>(sliderHigh_)})
        w->setVisible(p.sliderShown);
    // Bounds change only when the slider is shown; a hidden slider keeps its last range and value,
    // and settings() still reads that value.
    if (p.sliderShown) {
        slider_->setRange(p.sliderMin, p.sliderMax);
        slider_->setValue(p.sliderStart);
        slider_->setTickInterval(p.sliderTick);
        slider_->setSingleStep(1);
        // A page step of one tick: with a tick of 5, Page Up moves 5 and an arrow key 1.
        slider_->setPageStep(p.sliderTick);
    }

    // The rotation sliders show only for effects that ask for them, below the settings panel.
    rotationPanel_->setVisible(p.rotationShown);
    description_->setText(ui::toQt(p.description));
}

void ImageEffectsWindow::keepOneSize()
{
    // Captions line up the same for every effect.
    int captionWidth = 0;
    int noteWidth = 0;
    const QFontMetrics metrics = widthCaption_->fontMetrics();
    for (const auto effect : kImageEffects) {
        const EffectPanel& p = effectPanel(effect);
        for (const auto text : {p.widthCaption, p.imageCaption, p.secondCaption, p.fourthCaption, p.sliderCaption})
            captionWidth = std::max(captionWidth, metrics.horizontalAdvance(ui::toQt(text)));
        noteWidth = std::max(noteWidth, metrics.horizontalAdvance(ui::toQt(p.numberNote)));
    }
    settingsGrid_->setColumnMinimumWidth(0, captionWidth + 4);
    numberNote_->setMinimumWidth(noteWidth + 4);

    const auto opening = [this] {
        previewPanel_->show();
        previewPicture_->hide();
        settingsPanel_->hide();
        rotationPanel_->hide();
    };
    // The looks the stage can take: the opening, the opening with the preview picture, then one
    // for each effect, six with four effects.
    std::vector<std::function<void()>> looks{opening, [this] {
                                                  previewPanel_->show();
                                                  previewPicture_->show();
                                                  settingsPanel_->hide();
                                                  rotationPanel_->hide();
                                              }};
    for (const auto effect : kImageEffects) {
        looks.emplace_back([this, effect] {
            previewPanel_->hide();
            previewPicture_->hide();
            settingsPanel_->show();
            configurePanel(effect);
        });
    }
    // ui::reserveLargest gets the stage and every look it can take.
    ui::reserveLargest(stage_, looks);
    // The last look configured an effect's panel and overwrote the description, so the opening
    // look and its description are put back afterwards.
    opening();
    description_->setText(ui::toQt(kImageEffectsOpeningDescription));
}

// Keeps the preview panel and whatever panel is on show, adds the effect's picture at the device's
// pixel ratio, and shows that effect's description without touching the settings.
void ImageEffectsWindow::showPreview(ImageEffect effect)
{
    previewPicture_->setPixmap(ui::picturePixmap(pictureOf(effect), kPreviewSize, devicePixelRatioF()));
    previewPicture_->setAccessibleName(ui::toQt(imageEffectName(effect)));
    previewPicture_->show();
    description_->setText(ui::toQt(effectPanel(effect).description));
}

// A cancelled dialog gives no name, and the box keeps its text.
void ImageEffectsWindow::browseFirst()
{
    const ui::FileRequest request{tr("Browse..."), ui::toQt(kImageEffectsBrowseFilter),
                                  kImageEffectsBrowseFilterIndex, {}};
    if (const auto name = ui::browseForName(services(), this, request))
        image_->setText(*name);
}

// Same request as browseFirst, but the name goes into the second box.
void ImageEffectsWindow::browseSecond()
{
    const ui::FileRequest request{tr("Browse..."), ui::toQt(kImageEffectsBrowseFilter),
                                  kImageEffectsBrowseFilterIndex, {}};
    if (const auto name = ui::browseForName(services(), this, request))
        second_->setText(*name);
}

// Raw text of every field, read whether or not it is on show; the effect is the combo box's text,
// so a typed name counts as well as a chosen one.
ImageEffectsSettings ImageEffectsWindow::settings() const
{
    ImageEffectsSettings s;
    s.effect = ui::fieldText(picker_);
    s.width = ui::fieldText(width_);
    s.height = ui::fieldText(height_);
    s.image = ui::fieldText(image_);
    s.second = ui::fieldText(second_);
    s.number = ui::fieldText(number_);
    s.target = ui::fieldText(target_);
    s.slider = slider_->value();
    for (std::size_t i = 0; i < rotation_.size(); ++i)
        s.rotation[i] = rotation_[i]->value();
    s.background = background_;
    return s;
}

// The same result Done would produce, without finishing the dialog.
std::optional<GeneratorResult> ImageEffectsWindow::resultNow() const
{
    return generateImageEffect(settings());
}

void ImageEffectsWindow::done()
{
    // Done reads the fields as they stand, even before any effect is chosen, and
    // generateImageEffect decides whether to refuse.
    auto result = generateImageEffect(settings());
    // Before any choice the width box is not on show: the focus stays.
    if (result.refused() && settingsPanel_->isHidden())
        result = Refusal{result.refusal().message, ""};
    // finishDone gets either the refusal or the generated result.
    finishDone(result);
}

}  // namespace quillon::gui
