/*
 * Draws SVG pictures into images through Qt's image reader and icon engine, names the resources of
 * pictures drawn ahead at build time, and packs and unpacks those pictures' raw pixel format.
 * drawnBytes writes the format, drawnImage checks and reads it, and readDrawn fetches it from the
 * resource system, taking the bytes in place when the resource is stored uncompressed.
 */
#include "ui/PictureDrawing.h"

#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <cstring>

namespace quillon::ui {

QImage drawIcon(const QIcon& svgIcon, QSize pixels, QIcon::Mode mode, QIcon::State state)
{
    // A ratio of 1 asks the engine for exactly these pixels.
    return svgIcon.pixmap(pixels, 1.0, mode, state).toImage();
}

QImage drawPicture(const QString& svgPath, QSize pixels)
{
    QImageReader reader(svgPath, "svg");
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    // An SVG that cannot be read gives a transparent image of the asked size rather than a null
    // one.
    if (image.isNull()) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image;
}

QString drawnIconPath(const QString& name, QSize pixels)
{
    return QStringLiteral(":/pictures/drawn/%1-icon-%2x%3.rgba").arg(name).arg(pixels.width()).arg(pixels.height());
}

QString drawnPicturePath(const QString& name, QSize pixels)
{
    return QStringLiteral(":/pictures/drawn/%1-%2x%3.rgba").arg(name).arg(pixels.width()).arg(pixels.height());
}

namespace {

// Width and height, 32-bit big-endian, then the byte-order mark in the
// machine's order.
constexpr int kHeaderBytes = 12;
constexpr quint32 kByteOrderMark = 0x01020304;

}  // namespace

QByteArray drawnBytes(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int rowBytes = argb.width() * 4;
    QByteArray bytes(kHeaderBytes + qsizetype(rowBytes) * argb.height(), Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(argb.width()), bytes.data());
    qToBigEndian<quint32>(quint32(argb.height()), bytes.data() + 4);
    // The mark is copied in the machine's own order, so a reader on a machine of the other byte
    // order sees a different value and refuses the bytes.
    std::memcpy(bytes.data() + 8, &kByteOrderMark, 4);
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(bytes.data() + kHeaderBytes + qsizetype(y) * rowBytes, argb.constScanLine(y), rowBytes);
    return bytes;
}

QImage drawnImage(const QByteArray& bytes, bool lasting)
{
    if (bytes.size() < kHeaderBytes)
        return {};
    const qint64 width = qFromBigEndian<quint32>(bytes.constData());
    const qint64 height = qFromBigEndian<quint32>(bytes.constData() + 4);
    quint32 mark = 0;
    std::memcpy(&mark, bytes.constData() + 8, 4);
    // The sizes are bounded at 16384 and read into 64-bit values, so width * height * 4 cannot
    // overflow; e.g. a 2x3 picture must be exactly 12 + 24 = 36 bytes.
    if (mark != kByteOrderMark || width <= 0 || height <= 0 || width > 16384 || height > 16384 ||
        bytes.size() != kHeaderBytes + width * height * 4)
        return {};
    const int rowBytes = int(width) * 4;
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData()) + kHeaderBytes;
    // An image shows pixels that lie on 32 bits.
    if (lasting && reinterpret_cast<quintptr>(data) % 4 == 0)
        return QImage(data, int(width), int(height), rowBytes, QImage::Format_ARGB32_Premultiplied);
    // Otherwise the pixels are copied row by row into an image that owns them, so the bytes may go
    // away after the call returns.
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), data + qsizetype(y) * rowBytes, rowBytes);
    return image;
}

QImage readDrawn(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    // Uncompressed, a resource lies in the program for as long as it runs.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return drawnImage(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()),
                          true);
    return drawnImage(resource.uncompressedData());
}

}  // namespace quillon::ui
