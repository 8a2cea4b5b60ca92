/*
 * Builds the help tool button: a click asks Services to show help for the button's top-level
 * window, using that window's object name as the topic.
 */
#include "ui/HelpButton.h"

#include "ui/Pictures.h"
#include "ui/Services.h"

namespace quillon::ui {

HelpButton::HelpButton(Services& services, QWidget* parent) : QToolButton(parent)
{
    setIcon(picture(QStringLiteral("help")));
    setIconSize(QSize(20, 20));
    setAutoRaise(true);
    setToolTip(tr("Help (F1)"));
    setAccessibleName(tr("Help"));
    connect(this, &QToolButton::clicked, this, [this, &services] { services.showHelp(window(), window()->objectName()); });
}

}  // namespace quillon::ui
