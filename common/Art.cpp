/*
 * Draws SVG resources into images on demand and keeps the results. In both stores add records just
 * the source and drops any earlier rendering; the first lookup renders through renderSvg and
 * caches the outcome, failures included. Lookups are const yet fill the cache.
 */
#include "Art.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace lim {

QImage renderSvg(const QString &resource, QSize size)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return {};
    // An empty size, such as 0 by 0, means the SVG's own default size.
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
    // An unknown name is cached as a null image too. The reference points into the cache, so add
    // for that name ends it.
    return *m_rendered.insert(name, src.resource.isEmpty() ? QImage() : renderSvg(src.resource, src.size));
}

void CursorRegistry::add(int number, const QString &resource, QPoint hotspot)
{
    m_sources.insert(number, {resource, hotspot});
    m_cursors.remove(number);
}

QCursor CursorRegistry::cursor(int number) const
{
    // Pointers are drawn when first asked for, not at start-up.
    if (auto it = m_cursors.find(number); it != m_cursors.end()) return *it;
    // Not cached, unlike the arrow standing in for a failed rendering.
    if (!m_sources.contains(number)) return QCursor(Qt::ArrowCursor);
    const Source src = m_sources.value(number);
    const QImage image = renderSvg(src.resource, QSize(32, 32));
    const QCursor c = image.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(QPixmap::fromImage(image), src.hotspot.x(), src.hotspot.y());
    m_cursors.insert(number, c);
    return c;
}

QPoint CursorRegistry::hotspot(int number) const
{
    return m_sources.value(number).hotspot;
}

} // namespace lim
