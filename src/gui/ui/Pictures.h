// The program's pictures, drawn from vector sources so they stay crisp.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QToolButton;
class QWidget;

namespace quillon::ui {

// An icon from the picture of that name (":/pictures/<name>.svg").
QIcon picture(const QString& name);
// A pixmap of that picture at the given size in device-independent pixels,
// sharp on high-density screens.
QPixmap picturePixmap(const QString& name, const QSize& size, qreal devicePixelRatio);
// A small square button showing a picture ("cut", "copy" ...), with its tip
// also as its accessible name.
QToolButton* pictureButton(const QString& objectName, const QString& picture, const QString& tip, QWidget* parent);

}  // namespace quillon::ui
