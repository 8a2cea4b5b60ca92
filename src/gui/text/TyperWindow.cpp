/*
 * Builds the typewriter text dialog: text and font fields, applet fields (background image,
 * colours, loop count, size, speed), a help frame and a side picture. A table maps control object
 * names to help sentences. The constructor installs this window as an event filter on each named
 * control and also sets each sentence as an accessible description. eventFilter then shows the
 * sentence in the help frame when the pointer enters that control. Four numeric fields get
 * NumberFieldCheck objects. resultNow gathers every field into TypewriterSettings for
 * generateTypewriter, and done passes the result to finishDone.
 */
#include "text/TyperWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <array>

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "text/TextForms.h"
#include "ui/ButtonRow.h"
#include "text/Typewriter.h"
#include "ui/NumberFieldCheck.h"
#include "ui/PickColor.h"
#include "ui/Pictures.h"

namespace quillon::gui {

namespace {

// Pairs a control's object name with its help sentence. The name must match a setObjectName call
// in the constructor, or findChild finds nothing and the entry does nothing.
struct HelpText {
    const char* control;
    const char* text;
};

// What the help frame says while the pointer is over a control.
constexpr std::array<HelpText, 9> kHelpTexts{{
    {"Text16", "This is the text that will be typewritten in the applet."},
    {"Text19", "This sets the size of the typewritten text in the applet."},
    {"TextColorLabel", "This sets the color of the typewritten text."},
    {"Text17",
     "This sets the background image of the applet.  The typewriter text will type over this image."},
    {"BackColorLabel", "This sets the color of the applet background behind the typewritten text."},
    {"LoopLabel",
     "This controls how many times the applet will loop.  A value of zero will loop the applet "
     "indefinitely."},
    {"Text13", "This sets the width of the applet in pixels."},
    {"Text12", "This sets the height of the applet in pixels."},
    {"Text18",
     "This sets the speed of the of typing.  A low number (like 20) is a faster speed, while a higher number "
     "(like "
     "2000) is slower.  The default speed is 100."},
}};

// Makes a line edit with the given object name, which the help table and the tab chain rely on.
QLineEdit* lineField(const QString& name, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

}  // namespace

TyperWindow::TyperWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("Typer"), tr("Typewriter Text"), parent), ownColors_(context.services)
{
    auto* heading =
        new QLabel(tr("The Typewriter Text applet allows you to scroll text as if it were being typed "
                      "by a typewriter - one letter at a time."),
                   this);
    heading->setObjectName(QStringLiteral("Label7"));
    QFont headingFont(QStringLiteral("Verdana"));
    headingFont.setPointSizeF(8.25);
    heading->setFont(headingFont);
    heading->setWordWrap(true);

    // Text Properties.
    auto* textFrame = new QGroupBox(tr("Text Properties"), this);
    textFrame->setObjectName(QStringLiteral("Frame1"));
    text_ = new QPlainTextEdit(textFrame);
    text_->setObjectName(QStringLiteral("Text16"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus out of the text box instead of inserting a tab character.
    text_->setTabChangesFocus(true);
    // Four text lines plus 12 pixels; with 16-pixel lines, that is 76 pixels.
    text_->setFixedHeight(text_->fontMetrics().lineSpacing() * 4 + 12);
    auto* textLabel = fieldLabel(tr("Input the text you wish to scroll:"), text_, textFrame);
    font_ = listCombo(QStringLiteral("Combo1"), FontList, textFrame);
    fontSize_ = lineField(QStringLiteral("Text19"), textFrame);
    textColor_ = listCombo(QStringLiteral("Combo6"), ColorList, textFrame);
    auto* pickText = new ui::PickColor(ownColors_, textColor_, textFrame);
    pickText->setObjectName(QStringLiteral("Label1"));
    auto* textColorLabel = fieldLabel(tr("Text Color:"), textColor_, textFrame);
    // Named so that the help table can find it. Pointing at this caption, not at the combo, shows
    // the text-colour help.
    textColorLabel->setObjectName(QStringLiteral("TextColorLabel"));

    auto* textGrid = new QGridLayout(textFrame);
    textGrid->addWidget(textLabel, 0, 0, 1, 3);
    textGrid->addWidget(text_, 1, 0, 1, 3);
    textGrid->addWidget(fieldLabel(tr("Font:"), font_, textFrame), 2, 0);
    textGrid->addWidget(font_, 2, 1);
    textGrid->addWidget(fieldLabel(tr("Font Size:"), fontSize_, textFrame), 3, 0);
    textGrid->addWidget(fontSize_, 3, 1);
    textGrid->addWidget(textColorLabel, 4, 0);
    textGrid->addWidget(textColor_, 4, 1);
    textGrid->addWidget(pickText, 4, 2);
    textGrid->setColumnStretch(1, 1);

    // Applet Properties.
    auto* appletFrame = new QGroupBox(tr("Applet Properties"), this);
    appletFrame->setObjectName(QStringLiteral("Frame2"));
    backgroundImage_ = lineField(QStringLiteral("Text17"), appletFrame);
    auto* browseButton = new QPushButton(tr("&Browse..."), appletFrame);
    browseButton->setObjectName(QStringLiteral("Command12"));
    browseButton->setAutoDefault(false);
    backgroundColor_ = listCombo(QStringLiteral("Combo4"), ColorList, appletFrame);
    auto* pickBack = new ui::PickColor(ownColors_, backgroundColor_, appletFrame);
    pickBack->setObjectName(QStringLiteral("Label2"));
    auto* backColorLabel = fieldLabel(tr("Backgroud Color:"), backgroundColor_, appletFrame);
    backColorLabel->setObjectName(QStringLiteral("BackColorLabel"));
    // The loop box starts with the text "0 - Infinite", matching the help sentence that says zero
    // loops without end.
    loop_ = listCombo(QStringLiteral("Combo7"), LoopCountList, appletFrame, tr("0 - Infinite"));
    auto* loopLabel = fieldLabel(tr("Loop the animation:"), loop_, appletFrame);
    loopLabel->setObjectName(QStringLiteral("LoopLabel"));
    width_ = lineField(QStringLiteral("Text13"), appletFrame);
    height_ = lineField(QStringLiteral("Text12"), appletFrame);
    speed_ = lineField(QStringLiteral("Text18"), appletFrame);

    auto* appletGrid = new QGridLayout(appletFrame);
    appletGrid->addWidget(fieldLabel(tr("Backgroud Image:"), backgroundImage_, appletFrame), 0, 0);
    appletGrid->addWidget(backgroundImage_, 0, 1);
    appletGrid->addWidget(browseButton, 0, 2);
    appletGrid->addWidget(backColorLabel, 1, 0);
    appletGrid->addWidget(backgroundColor_, 1, 1);
    appletGrid->addWidget(pickBack, 1, 2);
    appletGrid->addWidget(loopLabel, 2, 0);
    appletGrid->addWidget(loop_, 2, 1);
    appletGrid->addWidget(fieldLabel(tr("Applet Width:"), width_, appletFrame), 3, 0);
    appletGrid->addWidget(width_, 3, 1);
    appletGrid->addWidget(fieldLabel(tr("Applet Height:"), height_, appletFrame), 4, 0);
    appletGrid->addWidget(height_, 4, 1);
    appletGrid->addWidget(fieldLabel(tr("Speed of Typing:"), speed_, appletFrame), 5, 0);
    appletGrid->addWidget(speed_, 5, 1);
    appletGrid->setColumnStretch(1, 1);

    // Help.
    auto* helpFrame = new QGroupBox(tr("Help"), this);
    helpFrame->setObjectName(QStringLiteral("Frame3"));
    help_ = new QLabel(helpFrame);
    help_->setObjectName(QStringLiteral("Label34"));
    help_->setWordWrap(true);
    // Keeps each help sentence at the top left of its fixed-height box.
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the longest help text (the typing speed) at the frame's width.
    help_->setFixedHeight(help_->fontMetrics().lineSpacing() * 3 + 2);
    auto* helpLayout = new QVBoxLayout(helpFrame);
    helpLayout->addWidget(help_);

    const auto footer = ui::doneCancelHelp(this);
    QPushButton* doneButton = footer.done;
    auto* buttons = footer.layout;

    auto* side = new QLabel(this);
    side->setObjectName(QStringLiteral("Picture1"));
    side->setPixmap(
        ui::picturePixmap(QStringLiteral("typewriter-side"), QSize(60, 260), devicePixelRatioF()));
    // The side picture is drawn at 60x260 logical pixels and pinned to the top of its column.
    side->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(textFrame);
    column->addWidget(appletFrame);
    column->addWidget(helpFrame);
    column->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    // Only the main column stretches, so the side picture keeps its width.
    layout->addLayout(column, 1);
    layout->addWidget(side);

    // Cancel ("Command2") and Help ("SSCommand1") come from the footer and are found by object
    // name.
    chainTabOrder({text_, font_, fontSize_, textColor_, pickText, backgroundImage_, browseButton,
                   backgroundColor_, pickBack, loop_, width_, height_, speed_, doneButton,
                   findChild<QPushButton*>("Command2"), findChild<QWidget*>("SSCommand1")});

    // Each of these four fields gets a NumberFieldCheck with its own check constant and the
    // window's services. The objects are not stored here.
    new ui::NumberFieldCheck(width_, kTyperWidthCheck, services());
    new ui::NumberFieldCheck(height_, kTyperHeightCheck, services());
    new ui::NumberFieldCheck(speed_, kTyperSpeedCheck, services());
    new ui::NumberFieldCheck(fontSize_, kTyperFontSizeCheck, services());

    // Controls not found by name are skipped. Each control that is found gets this window as its
    // event filter and an accessible description.
    for (const auto& entry : kHelpTexts) {
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(entry.control))) {
            control->installEventFilter(this);
            // The help box follows only the pointer; a screen reader reads the
            // same text from the control itself (a caption's field, not the caption).
            auto* caption = qobject_cast<QLabel*>(control);
            // Example: "TextColorLabel" is a caption whose buddy is textColor_, so the description
            // goes on textColor_. "Text16" is the text box itself and receives the description
            // directly.
            QWidget* described = caption && caption->buddy() ? caption->buddy() : control;
            described->setAccessibleDescription(QString::fromLatin1(entry.text));
        }
    }

    connect(browseButton, &QPushButton::clicked, this, &TyperWindow::browse);
    connect(doneButton, &QPushButton::clicked, this, &TyperWindow::done);
}

// Handles only Enter events, scanning the table for the watched control's name; the first match
// replaces the help text. No Leave event is handled, so a sentence stays until the pointer enters
// another listed control.
bool TyperWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        for (const auto& entry : kHelpTexts) {
            if (watched->objectName() == QLatin1String(entry.control)) {
                help_->setText(QString::fromLatin1(entry.text));
                break;
            }
        }
    }
    // Every event is passed on to the base class, so nothing is consumed here.
    return Window::eventFilter(watched, event);
}

void TyperWindow::browse()
{
    // Description and pattern alternate in the filter string. Index 2 selects the second pair, GIF
    // files, at first.
    const ui::FileRequest request{
        tr("Browse..."),
        QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg"),
        2,
        {}};
    // A cancelled dialog gives no name and leaves the background image box as it was.
    if (const auto name = ui::browseForName(services(), this, request)) backgroundImage_->setText(*name);
}

// Reads all ten fields at the moment of the call and returns what generateTypewriter makes of
// them.
std::optional<GeneratorResult> TyperWindow::resultNow() const
{
    TypewriterSettings s;
    s.text = ui::fieldText(text_);
    s.font = ui::fieldText(font_);
    s.fontSize = ui::fieldText(fontSize_);
    s.textColor = ui::fieldText(textColor_);
    s.backgroundImage = ui::fieldText(backgroundImage_);
    s.backgroundColor = ui::fieldText(backgroundColor_);
    // The loop count is read as the combo's text, such as the "0 - Infinite" it starts with.
    s.loop = ui::fieldText(loop_);
    s.width = ui::fieldText(width_);
    s.height = ui::fieldText(height_);
    s.speed = ui::fieldText(speed_);
    return generateTypewriter(s);
}

void TyperWindow::done()
{
    // Hands the freshly built result to the base window's finishing step.
    finishDone(*resultNow());
}

}  // namespace quillon::gui
