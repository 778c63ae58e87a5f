#include "scene/SceneCanvas.h"

#include "scene/Art.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace lim {

ImageComponent::ImageComponent(SceneCanvas &canvas, QString name, QRect rect)
    : m_canvas(canvas), m_name(std::move(name)), m_rect(rect)
{
}

void ImageComponent::setRect(const QRect &r)
{
    if (r == m_rect) return;
    if (m_visible) m_canvas.update(m_rect);
    m_rect = r;
    update();
}

void ImageComponent::setPicture(const QImage &picture)
{
    m_picture = picture;
    rebuildMasked();
    update();
}

void ImageComponent::setTransparent(bool t)
{
    m_transparent = t;
    rebuildMasked();
    update();
}

void ImageComponent::setVisible(bool v)
{
    if (v == m_visible) return;
    m_visible = v;
    m_canvas.update(m_rect);
}

void ImageComponent::setPixel(int x, int y, QRgb color)
{
    const QSize size = m_picture.deviceIndependentSize().toSize();
    if (m_picture.isNull() || x < 0 || y < 0 || x >= size.width() || y >= size.height()) return;
    // One pixel of the scene is a block of device pixels in a picture drawn
    // at a higher device pixel ratio.
    const qreal dpr = m_picture.devicePixelRatio();
    const QRect block(QPoint(qFloor(x * dpr), qFloor(y * dpr)), QPoint(qCeil((x + 1) * dpr) - 1, qCeil((y + 1) * dpr) - 1));
    for (int py = block.top(); py <= block.bottom(); ++py)
        for (int px = block.left(); px <= block.right(); ++px) m_picture.setPixel(px, py, color);
    if (m_transparent && !m_masked.isNull()) {
        const QRgb key = m_picture.pixel(0, m_picture.height() - 1);
        for (int py = block.top(); py <= block.bottom(); ++py)
            for (int px = block.left(); px <= block.right(); ++px)
                m_masked.setPixel(px, py, color == key ? 0u : (color | 0xFF000000u));
    }
    // Only the touched pixel needs repainting; the scene area is unscaled.
    QRect target = m_rect;
    if (m_draw == Draw::Centered)
        target = QRect(m_rect.left() + (m_rect.width() - size.width()) / 2,
                       m_rect.top() + (m_rect.height() - size.height()) / 2,
                       size.width(), size.height());
    if (m_visible) m_canvas.update(target.left() + x, target.top() + y, 1, 1);
}

void ImageComponent::paintPicture(const std::function<void(QPainter &)> &paint)
{
    {
        QPainter p(&m_picture);
        paint(p);
    }
    rebuildMasked();
    update();
}

void ImageComponent::rebuildMasked()
{
    m_masked = QImage();
    if (!m_transparent || m_picture.isNull()) return;
    // A pixel equal to the bottom-left pixel is not drawn. Pictures rendered
    // from SVG have an empty corner, so the rule keeps their own alpha.
    const QRgb corner = m_picture.pixel(0, m_picture.height() - 1);
    if (qAlpha(corner) == 0 && m_picture.format() == QImage::Format_ARGB32_Premultiplied) {
        // Every pixel equal to an empty corner is empty already: the picture
        // is drawn as it is, with no keyed copy made on every change of frame.
        m_masked = m_picture;
        return;
    }
    QImage img = m_picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = img.pixel(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    m_masked = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void ImageComponent::update()
{
    if (m_visible) m_canvas.update(m_rect);
}

void ImageComponent::paint(QPainter &p) const
{
    if (!m_visible || m_picture.isNull()) return;
    const QImage &img = m_transparent ? m_masked : m_picture;
    switch (m_draw) {
    case Draw::Stretched:
        p.drawImage(m_rect, img);
        break;
    case Draw::Centered: {
        const QSize size = img.deviceIndependentSize().toSize();
        p.save();
        p.setClipRect(m_rect);
        p.drawImage(QPoint(m_rect.left() + (m_rect.width() - size.width()) / 2,
                           m_rect.top() + (m_rect.height() - size.height()) / 2),
                    img);
        p.restore();
        break;
    }
    case Draw::Plain:
        // The source is in the picture's device pixels.
        p.drawImage(QRectF(m_rect.topLeft(), QSizeF(m_rect.size())), img,
                    QRectF(QPointF(0, 0), QSizeF(m_rect.size()) * img.devicePixelRatio()));
        break;
    }
}

SceneCanvas::SceneCanvas(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SceneCanvas::~SceneCanvas() = default;

ImageComponent &SceneCanvas::add(const QString &name, const QRect &rect)
{
    m_components.push_back(std::make_unique<ImageComponent>(*this, name, rect));
    update(rect);
    return *m_components.back();
}

ImageComponent *SceneCanvas::component(const QString &name) const
{
    for (const auto &c : m_components)
        if (c->name() == name) return c.get();
    return nullptr;
}

ImageComponent &SceneCanvas::operator[](const QString &name) const
{
    ImageComponent *c = component(name);
    Q_ASSERT_X(c, "SceneCanvas", qPrintable(name));
    return *c;
}

QString SceneCanvas::nameAt(QPoint point) const
{
    const ImageComponent *c = hitTest(point);
    return c ? c->spokenName : QString();
}

ImageComponent *SceneCanvas::hitTest(QPoint point) const
{
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it) {
        ImageComponent &c = **it;
        if (c.isVisible() && c.isEnabled() && c.rect().contains(point)) return &c;
    }
    return nullptr;
}

void SceneCanvas::press(QPoint point, Qt::MouseButton button)
{
    if (ImageComponent *c = hitTest(point)) {
        if (c->onMouseDown) c->onMouseDown(button, point - c->rect().topLeft());
        return;
    }
    if (onBackgroundDown) onBackgroundDown(button, point);
}

void SceneCanvas::move(QPoint point)
{
    if (ImageComponent *c = hitTest(point)) {
        if (c->onMouseMove) c->onMouseMove(point - c->rect().topLeft());
        return;
    }
    if (onBackgroundMove) onBackgroundMove(point);
}

void SceneCanvas::releasePictures(const PictureStore &store)
{
    // Scene-sized pictures only: the small ones are shared between scenes and
    // cost little, and rendering them again on every visit would not pay.
    constexpr qsizetype Big = 256 * 1024;
    for (const auto &c : m_components) {
        if (c->picture().sizeInBytes() < Big) continue;
        const QString name = store.nameOf(c->picture());
        if (name.isEmpty()) continue;
        c->clearPicture();
        store.release(name);
        m_released.emplace_back(c.get(), name);
    }
}

void SceneCanvas::restorePictures(const PictureStore &store)
{
    for (const auto &[c, name] : m_released)
        if (c->picture().isNull()) c->setPicture(store.picture(name));
    m_released.clear();
}

void SceneCanvas::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    const QRegion &dirty = e->region();
    p.setClipRegion(dirty);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    // Only what lies in the changed strips: the bounding rectangle of a bank
    // at the top and one at the bottom would be the whole scene.
    for (const auto &c : m_components)
        if (dirty.intersects(c->rect())) c->paint(p);
}

void SceneCanvas::mousePressEvent(QMouseEvent *e)
{
    press(e->position().toPoint(), e->button());
}

void SceneCanvas::mouseMoveEvent(QMouseEvent *e)
{
    move(e->position().toPoint());
}

} // namespace lim
