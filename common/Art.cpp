#include "Art.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace lim {

QImage renderSvg(const QString &resource, QSize size)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return {};
    if (size.isEmpty()) size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    return image;
}

void PictureStore::add(const QString &name, const QString &resource, QSize size)
{
    m_sources.insert(name, {resource, size});
    m_rendered.remove(name);
}

const QImage &PictureStore::picture(const QString &name) const
{
    auto it = m_rendered.find(name);
    if (it != m_rendered.end()) return *it;
    const Source src = m_sources.value(name);
    return *m_rendered.insert(name, src.resource.isEmpty() ? QImage() : renderSvg(src.resource, src.size));
}

void CursorRegistry::add(int number, const QString &resource, QPoint hotspot)
{
    const QImage image = renderSvg(resource, QSize(32, 32));
    if (image.isNull()) {
        m_cursors.insert(number, QCursor(Qt::ArrowCursor));
        return;
    }
    m_cursors.insert(number, QCursor(QPixmap::fromImage(image), hotspot.x(), hotspot.y()));
}

QCursor CursorRegistry::cursor(int number) const
{
    return m_cursors.value(number, QCursor(Qt::ArrowCursor));
}

QPoint CursorRegistry::hotspot(int number) const
{
    return m_cursors.contains(number) ? m_cursors.value(number).hotSpot() : QPoint();
}

} // namespace lim
