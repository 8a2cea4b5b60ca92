// Drawing the program's pictures from their SVG sources. Qt's SVG plugins do
// the drawing, so the SVG library is loaded only when a picture needs it; the
// build draws the pictures that start-up shows the same way ahead of time.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

namespace quillon::ui {

// The picture as Qt's SVG icon engine draws it for an icon of that many
// pixels: the aspect ratio kept, so possibly smaller than asked.
QImage drawIcon(const QIcon& svgIcon, QSize pixels, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off);
// The picture stretched over exactly that many pixels.
QImage drawPicture(const QString& svgPath, QSize pixels);

// Resource names of the pictures drawn at build time, by the pixels asked for.
QString drawnIconPath(const QString& name, QSize pixels);
QString drawnPicturePath(const QString& name, QSize pixels);

// Pictures drawn ahead are kept as their pixels, premultiplied ARGB32 in the
// machine's byte order, after their size and a byte-order mark: one that
// lies uncompressed in the program is shown straight from there, without
// decoding or copying, and exact to the bit.
QByteArray drawnBytes(const QImage& image);
// The picture in such bytes; null if they are not such (or were made for
// another byte order). Bytes that last as long as the program, such as an
// uncompressed resource's, are shown without a copy.
QImage drawnImage(const QByteArray& bytes, bool lasting = false);
// The picture at that resource path; null if there is none.
QImage readDrawn(const QString& path);

}  // namespace quillon::ui
