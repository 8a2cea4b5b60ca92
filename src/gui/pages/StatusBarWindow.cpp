/*
 * Builds the status bar scrolling text window as one column: a heading, a captioned line edit for
 * the text, an illustration and the Done/Cancel/Help row. resultNow copies the line edit's text
 * into StatusBarSettings and returns what generateStatusBarPage makes of it. done passes that same
 * result on to finishDone.
 */
#include "pages/StatusBarWindow.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "pages/PageForms.h"
#include "ui/ButtonRow.h"
#include "pages/StatusBarPage.h"
#include "ui/Pictures.h"
#include "ui/Text.h"

namespace quillon::gui {

StatusBarWindow::StatusBarWindow(ui::AppContext& context, QWidget* parent)
    : Window(context, QStringLiteral("StatusBar"), tr("Status Bar Scrolling Text"), parent)
{
    auto* heading = pages::headingLabel(tr("This JavaScript applet allows you to create scrolling text which will "
                                           "appear in the status bar of your browser."),
                                        QStringLiteral("Label6"), this);

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    auto* label = new QLabel(tr("Type the text you wish to scroll in the status bar:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(text_);

    // One size serves two uses: it is the size the illustration is drawn at, and at the end of the
    // constructor it becomes the heading's minimum width, so the heading wraps to 432 pixels, the
    // width of the picture.
    constexpr QSize illustrationSize(432, 108);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    // The window's device pixel ratio is passed along with the 432x108 size, so the drawing can be
    // made for the screen the window is on.
    picture->setPixmap(ui::picturePixmap(QStringLiteral("statusbar-illustration"), illustrationSize, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);

    const auto buttons = ui::doneCancelHelp(this, QStringLiteral("Command1"), QStringLiteral("Command2"));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(label);
    layout->addWidget(text_);
    layout->addWidget(picture);
    layout->addLayout(buttons.layout);
    // Set after the layout is built. The heading then cannot be narrower than the picture below
    // it.
    heading->setMinimumWidth(illustrationSize.width());

    connect(buttons.done, &QPushButton::clicked, this, &StatusBarWindow::done);
    // The text box takes focus so typing can begin at once.
    text_->setFocus();
}

std::optional<GeneratorResult> StatusBarWindow::resultNow() const
{
    StatusBarSettings s;
    s.text = ui::fieldText(text_);
    return generateStatusBarPage(s);
}

void StatusBarWindow::done()
{
    // Dereferences the optional without a check, so this relies on resultNow holding a value for
    // any text in the box.
    finishDone(*resultNow());
}

}  // namespace quillon::gui
