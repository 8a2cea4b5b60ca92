#include "ui/ResourcePngReader.h"

#include <QFile>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QScopedValueRollback>
#include <QSize>
#include <QVariant>
#include <QtEndian>
#include <atomic>

namespace quillon::ui {

namespace {

// Set while a nested reader looks for Qt's PNG reader, which it must not
// find here again.
thread_local bool nested = false;
std::atomic<int> reads{0};

class ResourcePngHandler : public QImageIOHandler {
public:
    bool canRead() const override
    {
        return device() && device()->peek(8) == QByteArrayView("\x89PNG\r\n\x1a\n", 8);
    }

    // The size, from the header, as Qt's PNG reader tells it without reading
    // the picture: newer versions of QIcon ask it first.
    bool supportsOption(ImageOption option) const override { return option == Size; }

    QVariant option(ImageOption option) const override
    {
        if (option != Size || done_ || !canRead())
            return {};
        const QByteArray header = device()->peek(24);
        if (header.size() < 24 || header.mid(12, 4) != "IHDR")
            return {};
        return QSize(int(qFromBigEndian<quint32>(header.constData() + 16)),
                     int(qFromBigEndian<quint32>(header.constData() + 20)));
    }

    bool read(QImage* image) override
    {
        // One picture to a file, as Qt's PNG reader gives.
        if (done_ || !canRead())
            return false;
        done_ = true;
        const QScopedValueRollback guard(nested, true);
        // Told the format and not to guess it, the reader asks only a plugin
        // that claims "png" (none while nested) and then uses its own.
        QImageReader reader(device(), "png");
        reader.setAutoDetectImageFormat(false);
        *image = reader.read();
        ++reads;
        return !image->isNull();
    }

private:
    bool done_ = false;
};

}  // namespace

int resourcePngReads()
{
    return reads;
}

}  // namespace quillon::ui

class ResourcePngPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "ResourcePngReader.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (quillon::ui::nested || format != "png" || !device || !device->isReadable())
            return {};
        const auto* file = qobject_cast<const QFile*>(device);
        return file && file->fileName().startsWith(QLatin1String(":/")) ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new quillon::ui::ResourcePngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

#include "ResourcePngReader.moc"
