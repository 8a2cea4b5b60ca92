/*
 * Builds the swirly text dialog: a multi-line box for the text, and a grid of size, font, text
 * position and background colour fields. resultNow reads each field into SwirlySettings and
 * returns what generateSwirly makes of it; done passes that to finishDone.
 */
#include "text/SwirlyWindow.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "snippet/Fields.h"
#include "text/Swirly.h"
#include "text/TextForms.h"
#include "ui/ButtonRow.h"
#include "ui/PickColor.h"

namespace quillon::gui {

SwirlyWindow::SwirlyWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("Swirly"), tr("Swirly Text"), parent)
{
    auto* heading =
        new QLabel(tr("This Java applet creates a swirling color effect on the text that you specify in "
                      "the box below."),
                   this);
    heading->setObjectName(QStringLiteral("Label6"));
    QFont headingFont(QStringLiteral("Verdana"));
    headingFont.setPointSizeF(8.25);
    heading->setFont(headingFont);
    heading->setWordWrap(true);

    auto line = [this](const char* name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        return field;
    };

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text7"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus instead of inserting a tab, so the keyboard chain set below can leave the
    // text box.
    text_->setTabChangesFocus(true);
    // The height is four text lines plus 12 pixels. With 16-pixel lines, the box is 76 pixels
    // tall.
    text_->setFixedHeight(text_->fontMetrics().lineSpacing() * 4 + 12);
    width_ = line("Text10");
    height_ = line("Text11");
    font_ = listCombo(QStringLiteral("Combo1"), FontList, this);
    fontSize_ = line("Text9");
    yLocation_ = line("Text2");
    xLocation_ = line("Text3");
    // Here the background colour is a plain line edit, unlike the colour combos of the other text
    // windows.
    backgroundColor_ = line("Text1");
    // The main window's colour dialog: this window has none of its own.
    auto* pick = new ui::PickColor(context.mainColorDialog, backgroundColor_, this);
    pick->setObjectName(QStringLiteral("Label5"));

    auto* grid = new QGridLayout;
    int row = 0;
    // The lambda captures row by reference. Each call fills the next row, putting an optional
    // extra widget in column 2, and then advances the counter.
    auto addRow = [&](const QString& caption, QWidget* field, QWidget* extra = nullptr) {
        grid->addWidget(fieldLabel(caption, field, this), row, 0);
        grid->addWidget(field, row, 1);
        if (extra) grid->addWidget(extra, row, 2);
        ++row;
    };
    addRow(tr("Applet Width (pixels):"), width_);
    addRow(tr("Applet Height (pixels):"), height_);
    addRow(tr("Font:"), font_);
    addRow(tr("Font Size (point):"), fontSize_);
    addRow(tr("Vertical location of text (in pixels from top of applet):"), yLocation_);
    addRow(tr("Horizontal location of text (in pixels from left side of applet):"), xLocation_);
    addRow(tr("Background Color:"), backgroundColor_, pick);
    grid->setColumnStretch(1, 1);
    // Keeps the field column at least 160 pixels wide beside the long position captions.
    grid->setColumnMinimumWidth(1, 160);

    const auto footer = ui::doneCancelHelp(this);
    QPushButton* doneButton = footer.done;
    auto* buttons = footer.layout;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(fieldLabel(tr("Input the text you wish to color swirl:"), text_, this));
    layout->addWidget(text_);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Cancel ("Command2") and Help ("SSCommand1") come from the footer and are found by object
    // name.
    chainTabOrder({text_, width_, height_, font_, fontSize_, yLocation_, xLocation_, backgroundColor_, pick,
                   doneButton, findChild<QPushButton*>("Command2"), findChild<QWidget*>("SSCommand1")});

    connect(doneButton, &QPushButton::clicked, this, &SwirlyWindow::done);
}

std::optional<GeneratorResult> SwirlyWindow::resultNow() const
{
    SwirlySettings s;
    s.text = ui::fieldText(text_);
    s.width = ui::fieldText(width_);
    s.height = ui::fieldText(height_);
    s.font = ui::fieldText(font_);
    s.fontSize = ui::fieldText(fontSize_);
    s.yLocation = ui::fieldText(yLocation_);
    s.xLocation = ui::fieldText(xLocation_);
    s.backgroundColor = ui::fieldText(backgroundColor_);
    // All eight values are passed as text exactly as read from the fields.
    return generateSwirly(s);
}

void SwirlyWindow::done()
{
    finishDone(*resultNow());
}

}  // namespace quillon::gui
