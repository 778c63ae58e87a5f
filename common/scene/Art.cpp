#include "scene/Art.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace lim {

qreal renderScale()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

namespace {
// Set by keepRenderedPictures(): pictures by resource, size and scale.
QHash<QString, QImage> *keptPictures = nullptr;
} // namespace

void keepRenderedPictures()
{
    static QHash<QString, QImage> kept;
    keptPictures = &kept;
}

QImage renderSvg(const QString &resource, QSize size, qreal scale)
{
    QString key;
    if (keptPictures) {
        key = QStringLiteral("%1 %2x%3 %4").arg(resource).arg(size.width()).arg(size.height()).arg(scale);
        if (auto it = keptPictures->constFind(key); it != keptPictures->constEnd()) return *it;
    }
    if (resource.isEmpty()) return {};
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return {};
    if (size.isEmpty()) size = renderer.defaultSize();
    if (scale <= 0) scale = renderScale();
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    // An opaque picture (a scene background) is kept without alpha, so drawing
    // it is a plain copy rather than a blend.
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) {
                opaque = false;
                break;
            }
    }
    if (opaque) image.convertTo(QImage::Format_RGB32);
    if (keptPictures) keptPictures->insert(key, image);
    return image;
}

void PictureStore::add(const QString &name, const QString &resource, QSize size, Keep keep)
{
    m_sources.insert(name, {resource, size, keep});
    m_rendered.remove(name);
}

const QImage &PictureStore::picture(const QString &name) const
{
    auto it = m_rendered.find(name);
    if (it != m_rendered.end()) return *it;
    const Source src = m_sources.value(name);
    if (src.keep == Keep::UntilNextOfItsKind) {
        m_rendered.remove(m_lastOfItsKind);
        m_lastOfItsKind = name;
    }
    return *m_rendered.insert(name, src.resource.isEmpty() ? QImage() : renderSvg(src.resource, src.size));
}

QString PictureStore::nameOf(const QImage &picture) const
{
    if (picture.isNull()) return {};
    // Copies of a picture share its data, and so its cache key.
    for (auto it = m_rendered.cbegin(); it != m_rendered.cend(); ++it)
        if (it->cacheKey() == picture.cacheKey()) return it.key();
    return {};
}

void CursorRegistry::add(int number, const QString &resource, QPoint hotspot)
{
    m_sources.insert(number, {resource, hotspot});
    m_cursors.remove(number);
}

QCursor CursorRegistry::cursor(int number) const
{
    // Pointers are drawn when first asked for, not at start-up, at the device
    // pixel ratio.
    if (auto it = m_cursors.find(number); it != m_cursors.end()) return *it;
    if (!m_sources.contains(number)) return QCursor(Qt::ArrowCursor);
    const Source src = m_sources.value(number);
    const QImage image = renderSvg(src.resource, QSize(32, 32));
    // X11 takes the hot spot in the picture's own pixels, as it takes the
    // picture: at ×2 the point of a 64 x 64 pointer lies twice as far in.
    const qreal hotScale = QGuiApplication::platformName() == QLatin1String("xcb") ? image.devicePixelRatio() : 1.0;
    const QPoint hot = (QPointF(src.hotspot) * hotScale).toPoint();
    const QCursor c = image.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
    m_cursors.insert(number, c);
    return c;
}

QPoint CursorRegistry::hotspot(int number) const
{
    return m_sources.value(number).hotspot;
}

} // namespace lim
