/*
 * Builds the clock applet dialog from four frames: applet size and background colour, text font
 * and trailing text, clock type with its display options, and time zone. Each frame's widgets are
 * its children, placed in a grid or box layout. The constructor then sets the keyboard order and
 * connects Done to done(). resultNow reads every field into a ClockSettings and returns what
 * generateClock makes of it, and done hands that result to finishDone. The time-zone offset box
 * shows only while the "your time zone" option is checked, and its space is kept while it is
 * hidden, so the frame does not change size.
 */
#include "text/ClockWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "snippet/Fields.h"
#include "text/Clock.h"
#include "text/TextForms.h"
#include "ui/ButtonRow.h"
#include "ui/PickColor.h"
#include "ui/Pictures.h"

namespace quillon::gui {

namespace {

// While the widget is hidden, its layout still reserves its space. Toggling the time-zone options
// therefore does not make the Timezone frame grow and shrink.
void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

ClockWindow::ClockWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("Clock"), tr("Clock Applet"), parent), ownColors_(context.services)
{
    // Makes a named line edit owned by the given frame. The object name is how findChild and the
    // tab chain can reach a control the window does not store.
    auto line = [](const char* name, QWidget* parent) {
        auto* field = new QLineEdit(parent);
        field->setObjectName(QString::fromLatin1(name));
        return field;
    };

    // Applet Properties.
    auto* appletFrame = new QGroupBox(tr("Applet Properties"), this);
    appletFrame->setObjectName(QStringLiteral("Frame1"));
    width_ = line("Text1", appletFrame);
    height_ = line("Text2", appletFrame);
    backgroundColor_ = listCombo(QStringLiteral("Combo4"), ColorList, appletFrame);
    // The picker gets this window's own colour dialog (ownColors_) and the background colour box
    // it serves.
    auto* pick = new ui::PickColor(ownColors_, backgroundColor_, appletFrame);
    pick->setObjectName(QStringLiteral("Label4"));
    auto* appletGrid = new QGridLayout(appletFrame);
    appletGrid->addWidget(fieldLabel(tr("Applet Width:"), width_, appletFrame), 0, 0);
    appletGrid->addWidget(width_, 0, 1);
    appletGrid->addWidget(fieldLabel(tr("Applet Height:"), height_, appletFrame), 1, 0);
    appletGrid->addWidget(height_, 1, 1);
    appletGrid->addWidget(fieldLabel(tr("Backgroud Color:"), backgroundColor_, appletFrame), 2, 0);
    appletGrid->addWidget(backgroundColor_, 2, 1);
    appletGrid->addWidget(pick, 2, 2);
    // Only the field column stretches, so the captions keep their width when the window is
    // widened.
    appletGrid->setColumnStretch(1, 1);

    // Text Properties.
    auto* textFrame = new QGroupBox(tr("Text Properties"), this);
    textFrame->setObjectName(QStringLiteral("Frame2"));
    font_ = listCombo(QStringLiteral("Combo1"), FontList, textFrame);
    fontSize_ = line("Text19", textFrame);
    followText_ = line("Text3", textFrame);
    auto* textGrid = new QGridLayout(textFrame);
    textGrid->addWidget(fieldLabel(tr("Font:"), font_, textFrame), 0, 0);
    textGrid->addWidget(font_, 0, 1);
    textGrid->addWidget(fieldLabel(tr("Font Size(pt):"), fontSize_, textFrame), 1, 0);
    textGrid->addWidget(fontSize_, 1, 1);
    textGrid->addWidget(fieldLabel(tr("Text to follow the clock:"), followText_, textFrame), 2, 0);
    textGrid->addWidget(followText_, 2, 1);
    textGrid->setColumnStretch(1, 1);

    // Clock type: the option buttons of one frame form one group.
    auto* typeFrame = new QGroupBox(tr("Clock type"), this);
    typeFrame->setObjectName(QStringLiteral("Frame3"));
    // Neither option is checked at first. Until the user picks one, resultNow yields
    // ClockType::None.
    hours24_ = new QRadioButton(tr("24 hour clock"), typeFrame);
    hours24_->setObjectName(QStringLiteral("Option1"));
    hours12_ = new QRadioButton(tr("12 hour clock"), typeFrame);
    hours12_->setObjectName(QStringLiteral("Option2"));
    seconds_ = new QCheckBox(tr("Show seconds"), typeFrame);
    seconds_->setObjectName(QStringLiteral("Check1"));
    ampm_ = new QCheckBox(tr("Show am/pm"), typeFrame);
    ampm_->setObjectName(QStringLiteral("Check2"));
    date_ = new QCheckBox(tr("Show date"), typeFrame);
    date_->setObjectName(QStringLiteral("Check3"));
    auto* typeGrid = new QGridLayout(typeFrame);
    typeGrid->addWidget(hours24_, 0, 0);
    typeGrid->addWidget(hours12_, 1, 0);
    typeGrid->addWidget(seconds_, 0, 1);
    typeGrid->addWidget(ampm_, 1, 1);
    typeGrid->addWidget(date_, 2, 1);

    // Timezone: a second group, apart from the clock type.
    auto* zoneFrame = new QGroupBox(tr("Timezone"), this);
    zoneFrame->setObjectName(QStringLiteral("Frame4"));
    // Neither time-zone option starts checked, so resultNow gives ClockTimezone::None and the
    // offset box stays hidden until "yours" is chosen.
    yourTimezone_ =
        new QRadioButton(tr("Time is displayed in your Timezone to all users viewing your page"), zoneFrame);
    yourTimezone_->setObjectName(QStringLiteral("Option3"));
    usersTimezone_ = new QRadioButton(tr("Time is displayed in the user's Timezone"), zoneFrame);
    usersTimezone_->setObjectName(QStringLiteral("Option4"));
    timezone_ = line("Text4", zoneFrame);
    // 80 pixels is enough for a short offset such as -5.
    timezone_->setMaximumWidth(80);
    timezoneLabel_ = fieldLabel(tr("Your Timezone (for example, enter -5 for GMT-5):"), timezone_, zoneFrame);
    timezoneLabel_->setObjectName(QStringLiteral("Label6"));
    keepPlaceWhenHidden(timezoneLabel_);
    keepPlaceWhenHidden(timezone_);
    // Both are hidden at first because no time-zone option is checked; the toggled handler below
    // is the only thing that shows them.
    timezoneLabel_->hide();
    timezone_->hide();
    auto* zoneRow = new QHBoxLayout;
    // Indents the offset row beneath the option buttons.
    zoneRow->addSpacing(20);
    zoneRow->addWidget(timezoneLabel_);
    zoneRow->addWidget(timezone_);
    zoneRow->addStretch();
    auto* zoneLayout = new QVBoxLayout(zoneFrame);
    zoneLayout->addWidget(yourTimezone_);
    zoneLayout->addWidget(usersTimezone_);
    zoneLayout->addLayout(zoneRow);
    // Only the "yours" choice shows the box (it loses that choice only to
    // the user's time zone); what was typed stays for later.
    connect(yourTimezone_, &QRadioButton::toggled, this, [this](bool yours) {
        timezoneLabel_->setVisible(yours);
        timezone_->setVisible(yours);
    });

    // The title: a picture and "CLOCK"; neither reacts to clicks.
    auto* title = new QLabel(tr("CLOCK"), this);
    title->setObjectName(QStringLiteral("Label5"));
    title->setFont(QFont(QStringLiteral("MS Sans Serif"), 18));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    // The picture is drawn at 32x32 logical pixels for the window's device pixel ratio.
    picture->setPixmap(ui::picturePixmap(QStringLiteral("clock"), QSize(32, 32), devicePixelRatioF()));
    auto* titleRow = new QHBoxLayout;
    titleRow->addStretch();
    titleRow->addWidget(picture);
    titleRow->addWidget(title);

    // Of the footer, only Done is used directly here. Cancel and Help are reached below by their
    // object names.
    const auto footer = ui::doneCancelHelp(this);
    QPushButton* doneButton = footer.done;
    auto* buttons = footer.layout;

    auto* left = new QVBoxLayout;
    left->addWidget(appletFrame);
    left->addWidget(textFrame);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(titleRow);
    right->addWidget(typeFrame);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(zoneFrame);
    layout->addLayout(buttons);

    // Cancel ("Command2") and Help ("SSCommand1") come from the footer and are found by object
    // name, so they must keep those names for the chain to reach them.
    chainTabOrder({width_, height_, backgroundColor_, pick, font_, fontSize_, followText_, hours24_, hours12_,
                   seconds_, ampm_, date_, yourTimezone_, usersTimezone_, timezone_, doneButton,
                   findChild<QPushButton*>("Command2"), findChild<QWidget*>("SSCommand1")});

    // Pressing Done builds the result only at that moment, from the fields as they stand.
    connect(doneButton, &QPushButton::clicked, this, &ClockWindow::done);
}

// Nothing is cached: each call reads every field anew. Example: with "12 hour clock" checked and
// "Show seconds" ticked, the settings carry ClockType::Hours12 and showSeconds true.
std::optional<GeneratorResult> ClockWindow::resultNow() const
{
    ClockSettings s;
    s.width = ui::fieldText(width_);
    s.height = ui::fieldText(height_);
    s.backgroundColor = ui::fieldText(backgroundColor_);
    s.font = ui::fieldText(font_);
    s.fontSize = ui::fieldText(fontSize_);
    s.followText = ui::fieldText(followText_);
    // Checks the 24-hour option first, then the 12-hour one. Because the two options exclude each
    // other, at most one can match.
    s.clockType = hours24_->isChecked()   ? ClockType::Hours24
                  : hours12_->isChecked() ? ClockType::Hours12
                                          : ClockType::None;
    s.showSeconds = seconds_->isChecked();
    s.showAmPm = ampm_->isChecked();
    s.showDate = date_->isChecked();
    s.timezoneMode = yourTimezone_->isChecked()    ? ClockTimezone::Yours
                     : usersTimezone_->isChecked() ? ClockTimezone::Users
                                                   : ClockTimezone::None;
    // The offset is read even while its box is hidden. Hiding keeps the text, so the generator
    // gets whatever was typed last.
    s.timezone = ui::fieldText(timezone_);
    return generateClock(s);
}

void ClockWindow::done()
{
    // Hands the freshly built result to the base window's finishing step.
    finishDone(*resultNow());
}

}  // namespace quillon::gui
