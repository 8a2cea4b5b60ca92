/*
 * Builds the Applet Properties dialog from three group boxes of line edits and combo boxes: applet
 * size, text font, colour and alignment, and button colours. settings reads every field as text
 * into ButtonPropertiesSettings. confirm passes those settings through confirmButtonProperties,
 * stores the outcome in context().buttonProperties and accepts the dialog. Cancel rejects and
 * leaves the context untouched. chooseFont fills the font and size boxes from the services font
 * chooser.
 */
#include "text/AppletPropsWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "snippet/Fields.h"
#include "ui/HelpButton.h"
#include "ui/PickColor.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// The entries are placed in the lists exactly as written.
constexpr std::array<const char*, 3> kHorizontalAlignments{"left", "center", "right"};
constexpr std::array<const char*, 3> kVerticalAlignments{"top", "center", "bottom"};

// A width of zero or less leaves the edit's minimum width as Qt sets it.
QLineEdit* box(const char* name, QWidget* parent, int minimumWidth = 0)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (minimumWidth > 0)
        edit->setMinimumWidth(minimumWidth);
    return edit;
}

// Editable, so a colour can be typed as well as picked from ColorList.
QComboBox* colorBox(const char* name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    ui::fillCombo(combo, ColorList);
    // Wide enough for the longest entry, "White  -   ...  255,255,255".
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// The list is not editable, so only the three entries, or no choice at all, can be read back.
QComboBox* alignmentList(const char* name, const std::array<const char*, 3>& entries, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    for (const char* entry : entries)
        combo->addItem(QString::fromLatin1(entry));
    combo->setCurrentIndex(-1);  // nothing chosen: no line for it
    combo->setMinimumWidth(110);
    return combo;
}

// Setting the buddy ties each caption to its field.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// A field with a control of its own to its right.
QHBoxLayout* withSide(QWidget* field, QWidget* side)
{
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(side);
    return row;
}

}  // namespace

AppletPropsWindow::AppletPropsWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("AppletProps"), tr("Applet Properties"), parent)
{
    // Applet frame.
    auto* appletFrame = new QGroupBox(tr("Applet"), this);
    appletFrame->setObjectName(QStringLiteral("Frame1"));
    width_ = box("Text26", appletFrame, 80);
    height_ = box("Text25", appletFrame, 80);
    auto* appletForm = new QFormLayout(appletFrame);
    appletForm->addRow(caption(tr("Applet Width:"), width_, appletFrame), width_);
    appletForm->addRow(caption(tr("Applet Height:"), height_, appletFrame), height_);

    // Text frame.
    auto* textFrame = new QGroupBox(tr("Text"), this);
    textFrame->setObjectName(QStringLiteral("Frame2"));
    font_ = box("Text4", textFrame, 180);
    auto* fontButton = new QPushButton(tr("&Select..."), textFrame);
    fontButton->setObjectName(QStringLiteral("Command6"));
    fontButton->setAccessibleName(tr("Select the font"));
    fontButton->setAutoDefault(false);
    fontSize_ = box("Text3", textFrame, 80);
    textColor_ = colorBox("Combo2", textFrame);
    // Each picker is given the shared context.mainColorDialog and the combo it belongs to.
    auto* textPick = new ui::PickColor(context.mainColorDialog, textColor_, textFrame);
    textPick->setObjectName(QStringLiteral("Label3"));
    horizontal_ = alignmentList("Combo3", kHorizontalAlignments, textFrame);
    vertical_ = alignmentList("Combo4", kVerticalAlignments, textFrame);

    auto* textForm = new QFormLayout(textFrame);
    textForm->addRow(caption(tr("Font:"), font_, textFrame), withSide(font_, fontButton));
    textForm->addRow(caption(tr("Font Size:"), fontSize_, textFrame), fontSize_);
    textForm->addRow(caption(tr("Text Color:"), textColor_, textFrame), withSide(textColor_, textPick));
    textForm->addRow(caption(tr("Horizontal Alignment:"), horizontal_, textFrame), horizontal_);
    textForm->addRow(caption(tr("Vertical Alignment:"), vertical_, textFrame), vertical_);

    // Button frame.
    auto* buttonFrame = new QGroupBox(tr("Button"), this);
    buttonFrame->setObjectName(QStringLiteral("Frame3"));
    background_ = colorBox("Combo1", buttonFrame);
    auto* backgroundPick = new ui::PickColor(context.mainColorDialog, background_, buttonFrame);
    backgroundPick->setObjectName(QStringLiteral("Label5"));
    highlight_ = box("Text30", buttonFrame, 80);
    auto* buttonForm = new QFormLayout(buttonFrame);
    buttonForm->addRow(caption(tr("Backgroud Color:"), background_, buttonFrame),
                       withSide(background_, backgroundPick));
    buttonForm->addRow(caption(tr("3D Highlight:"), highlight_, buttonFrame), highlight_);

    // Captions of all three frames line up; sizes and numbers keep short boxes.
    int captionWidth = 0;
    for (QFormLayout* form : {appletForm, textForm, buttonForm}) {
        // With fields kept at their size hint, the minimum widths from box() hold and the boxes
        // stay short.
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (int row = 0; row < form->rowCount(); ++row) {
            // Rows without a caption return null and are skipped.
            if (auto* item = form->itemAt(row, QFormLayout::LabelRole))
                captionWidth = std::max(captionWidth, item->widget()->sizeHint().width());
        }
    }
    for (QFormLayout* form : {appletForm, textForm, buttonForm}) {
        for (int row = 0; row < form->rowCount(); ++row) {
            if (auto* item = form->itemAt(row, QFormLayout::LabelRole))
                item->widget()->setMinimumWidth(captionWidth);
        }
    }

    // Created before the help button, so the tab order ends on it.
    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    // OK is the default button, so Enter confirms.
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(false);
    auto* help = new ui::HelpButton(services(), this);
    help->setObjectName(QStringLiteral("SSCommand1"));

    connect(fontButton, &QPushButton::clicked, this, &AppletPropsWindow::chooseFont);
    connect(ok, &QPushButton::clicked, this, &AppletPropsWindow::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(appletFrame);
    layout->addWidget(textFrame);
    layout->addWidget(buttonFrame);
    layout->addLayout(buttons);
}

// Each field is read as text through fieldText, the combos included. Nothing is checked here; any
// checking is left to confirmButtonProperties in confirm.
ButtonPropertiesSettings AppletPropsWindow::settings() const
{
    ButtonPropertiesSettings s;
    s.width = ui::fieldText(width_);
    s.height = ui::fieldText(height_);
    s.font = ui::fieldText(font_);
    s.fontSize = ui::fieldText(fontSize_);
    s.textColor = ui::fieldText(textColor_);
    s.horizontalAlignment = ui::fieldText(horizontal_);
    s.verticalAlignment = ui::fieldText(vertical_);
    s.backgroundColor = ui::fieldText(background_);
    s.highlight = ui::fieldText(highlight_);
    return s;
}

void AppletPropsWindow::chooseFont()
{
    const auto choice = services().chooseFont(this);
    // An empty optional means the chooser was cancelled.
    if (!choice)
        return;  // cancelled: both boxes keep their text
    font_->setText(choice->family);
    // "12", or "10.5" for a fractional size.
    fontSize_->setText(ui::toQt(formatNumber(choice->pointSize)));
}

void AppletPropsWindow::confirm()
{
    // The confirmed properties are stored before the dialog closes.
    context().buttonProperties = confirmButtonProperties(settings());
    accept();
}

}  // namespace quillon::gui
