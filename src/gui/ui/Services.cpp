#include "ui/Services.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "ui/Window.h"

namespace quillon::ui {

std::optional<QColor> ColorDialog::choose(QWidget* parent)
{
    auto picked = services_.chooseColor(parent, last_);
    if (picked)
        last_ = *picked;
    return picked;
}

QString bareLowerName(const QString& path)
{
    // Both separators: a name may come from any platform's dialog.
    const auto parts = path.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return parts.isEmpty() ? QString() : parts.last().toLower();
}

std::optional<QString> browseForName(Services& services, QWidget* parent, const FileRequest& request)
{
    const auto path = services.openFile(parent, request);
    if (!path || path->isEmpty())
        return std::nullopt;
    // The live view finds the picture where the user picked it.
    if (auto* window = parent ? qobject_cast<Window*>(parent->window()) : nullptr)
        window->notePictureFolder(QFileInfo(*path).absolutePath());
    return bareLowerName(*path);
}

}  // namespace quillon::ui
