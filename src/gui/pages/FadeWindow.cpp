/*
 * Builds the fade-in/fade-out window: two framed groups, each with a start colour, an end colour,
 * a Select picker for each colour and a speed slider, placed above the Done/Cancel/Help row. The
 * constructor fills the six member pointers through one builder lambda, then gives both frames'
 * caption columns the width of the widest caption. resultNow reads those six widgets into
 * FadeSettings and hands them to generateFadePage. done passes that same result to finishDone.
 */
#include "pages/FadeWindow.h"

#include <QGridLayout>
#include <QList>
#include <algorithm>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "pages/FadePage.h"
#include "pages/PageForms.h"
#include "ui/Spoken.h"
#include "ui/ButtonRow.h"
#include "ui/PickColor.h"
#include "ui/Text.h"

namespace quillon::gui {

namespace {

// Both speed sliders share the fade limits and start at kFadeSpeedStart. The value is a number of
// colour steps, so the low end, captioned Fast on the left, gives the quickest fade. A page step
// moves the slider by 5 and an arrow key by 1.
QSlider* speedSlider(const QString& name, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(kFadeSpeedMin, kFadeSpeedMax);
    slider->setValue(kFadeSpeedStart);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(16);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setMinimumWidth(220);
    slider->setToolTip(QObject::tr("Number of colour steps: fewer steps fade faster"));
    return slider;
}

// The label's own font is copied before bolding, so only its weight differs from the labels around
// it.
QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

FadeWindow::FadeWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("Fade"), tr("Fade-in/Fade-out"), parent)
{
    auto* heading = pages::headingLabel(tr("This Javascript applet creates a fade-in effect when opening your Web "
                                           "page and a fade-out effect when you close your Web page."),
                                        QStringLiteral("Label6"), this);

    // One frame: two colour rows, each with its "Select", and the speed slider.
    struct Names {
        // These are the object names for the nine widgets of one frame. The two brace lists below
        // fill them in this field order, so reordering the fields would give widgets each other's
        // names.
        const char* frame;
        const char* fromLabel;
        const char* from;
        const char* fromPick;
        const char* toLabel;
        const char* to;
        const char* toPick;
        const char* speedLabel;
        const char* slider;
    };
    // The grids and the widest caption are gathered during building, because the shared column
    // width is known only after both frames exist.
    QList<QGridLayout*> grids;
    int labelWidth = 0;
    // Creates one group box and writes its two colour fields and its slider through the
    // out-pointers. This is how the constructor fills all six member pointers.
    auto buildFrame = [this, &context, &grids, &labelWidth](const QString& title, const QString& toCaption, const Names& n,
                                       QLineEdit** from, QLineEdit** to, QSlider** speed) {
        auto* frame = new QGroupBox(title, this);
        frame->setObjectName(QString::fromLatin1(n.frame));
        auto* grid = new QGridLayout(frame);
        grid->setColumnStretch(1, 1);
        grids << grid;

        auto colourRow = [&](int row, const QString& caption, const char* labelName, const char* fieldName,
                             const char* pickName) {
            auto* field = new QLineEdit(frame);
            field->setObjectName(QString::fromLatin1(fieldName));
            // The field is twice as wide as a full three-part colour such as 255,255,255, measured
            // in the field's own font.
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("255,255,255")) * 2);
            auto* label = new QLabel(caption, frame);
            label->setObjectName(QString::fromLatin1(labelName));
            label->setBuddy(field);
            // Both frames have these captions: the name says which frame.
            field->setAccessibleName(ui::spokenCaption(title) + QStringLiteral(", ") + ui::spokenCaption(caption));
            // Raises the running maximum that later sets column 0 of both grids.
            labelWidth = std::max(labelWidth, label->sizeHint().width());
            // The main window's colour dialog: this window has none of its own.
            auto* pick = new ui::PickColor(context.mainColorDialog, field, frame);
            pick->setObjectName(QString::fromLatin1(pickName));
            grid->addWidget(label, row, 0);
            grid->addWidget(field, row, 1);
            grid->addWidget(pick, row, 2);
            return field;
        };
        *from = colourRow(0, tr("Fade from this color:"), n.fromLabel, n.from, n.fromPick);
        *to = colourRow(1, toCaption, n.toLabel, n.to, n.toPick);

        *speed = speedSlider(QString::fromLatin1(n.slider), frame);
        auto* speedLabel = new QLabel(tr("Speed of fade:"), frame);
        speedLabel->setObjectName(QString::fromLatin1(n.speedLabel));
        speedLabel->setBuddy(*speed);
        (*speed)->setAccessibleName(ui::spokenCaption(title) + QStringLiteral(", ") +
                                    ui::spokenCaption(speedLabel->text()));
        auto* speedRow = new QHBoxLayout;
        speedRow->addWidget(boldLabel(tr("Fast"), frame));
        speedRow->addWidget(*speed, 1);
        speedRow->addWidget(boldLabel(tr("Slow"), frame));
        grid->addWidget(speedLabel, 2, 0);
        // The speed row spans columns 1 and 2, so it sits under the fields and their Select
        // pickers.
        grid->addLayout(speedRow, 2, 1, 1, 2);
        return frame;
    };

    auto* fadeIn = buildFrame(tr("Fade-in"), tr("Fade into this color:"),
                              {"Frame1", "Label1", "Text1", "Label5", "Label2", "Text2", "Label7", "Label10", "Slider1"},
                              &fadeInFrom_, &fadeInTo_, &fadeInSpeed_);
    auto* fadeOut = buildFrame(tr("Fade-out"), tr("Fade out to this color:"),
                               {"Frame2", "Label3", "Text3", "Label8", "Label4", "Text4", "Label9", "Label15", "Slider2"},
                               &fadeOutFrom_, &fadeOutTo_, &fadeOutSpeed_);

    // The two frames' fields and sliders line up.
    for (auto* grid : grids)
        grid->setColumnMinimumWidth(0, labelWidth);

    // Only the Done button is connected here, at the end of the constructor, to done below.
    const auto buttons = ui::doneCancelHelp(this, QStringLiteral("Command1"), QStringLiteral("Command2"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(fadeIn);
    layout->addWidget(fadeOut);
    layout->addLayout(buttons.layout);
    // Sized so the heading wraps onto two lines rather than widening the window.
    heading->setMinimumWidth(fadeIn->sizeHint().width());

    connect(buttons.done, &QPushButton::clicked, this, &FadeWindow::done);
}

// Builds the result from the widgets as they stand each time it is called: the colour texts
// through ui::fieldText, plus the two slider values.
std::optional<GeneratorResult> FadeWindow::resultNow() const
{
    FadeSettings s;
    s.fadeInFrom = ui::fieldText(fadeInFrom_);
    s.fadeInTo = ui::fieldText(fadeInTo_);
    s.fadeInSpeed = fadeInSpeed_->value();
    s.fadeOutFrom = ui::fieldText(fadeOutFrom_);
    s.fadeOutTo = ui::fieldText(fadeOutTo_);
    s.fadeOutSpeed = fadeOutSpeed_->value();
    return generateFadePage(s);
}

// Hands the result built from the current fields to finishDone.
void FadeWindow::done()
{
    finishDone(*resultNow());
}

}  // namespace quillon::gui
