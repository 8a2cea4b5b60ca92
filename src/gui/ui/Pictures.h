// The program's pictures, drawn from vector sources so they stay crisp.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quillon::ui {

// An icon from the picture of that name (":/pictures/<name>.svg").
QIcon picture(const QString& name);
// A pixmap of that picture at the given size in device-independent pixels,
// sharp on high-density screens.
QPixmap picturePixmap(const QString& name, const QSize& size, qreal devicePixelRatio);

}  // namespace quillon::ui
