#pragma once
// A scene: one widget that owns an ordered list of image components and paints
// them back to front. A mouse press goes to the frontmost visible, enabled
// component whose rectangle holds the point (transparency is not considered),
// else to the canvas's own background handler.

#include "speech/ReadAloud.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace lim {

class PictureStore;
class SceneCanvas;

class ImageComponent {
public:
    enum class Draw {
        Plain,
        Centered,
        Stretched
    };

    ImageComponent(SceneCanvas &canvas, QString name, QRect rect);

    const QString &name() const { return m_name; }
    QRect rect() const { return m_rect; }
    void setRect(const QRect &r);
    void moveTo(int left, int top) { setRect(QRect(QPoint(left, top), m_rect.size())); }
    int left() const { return m_rect.left(); }
    int top() const { return m_rect.top(); }

    // The picture; an image rendered from SVG carries alpha, a painted-into
    // picture uses its bottom-left pixel as the transparent key.
    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    void clearPicture() { setPicture(QImage()); }
    // Writes one pixel of the picture (for sprites the game paints into).
    void setPixel(int x, int y, QRgb color);
    // Paints into the picture where it is, without a copy of it (a picture
    // redrawn on every tick, such as the chase's banks).
    void paintPicture(const std::function<void(class QPainter &)> &paint);

    Draw draw() const { return m_draw; }
    void setDraw(Draw d)
    {
        m_draw = d;
        update();
    }
    bool transparent() const { return m_transparent; }
    void setTransparent(bool t);

    bool isVisible() const { return m_visible; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool e) { m_enabled = e; }
    int tag = 0;
    // What reading aloud says when the pointer rests on it (a case's item); empty for nothing.
    QString spokenName;

    // Handlers get the point in the component's own coordinates.
    std::function<void(Qt::MouseButton, QPoint)> onMouseDown;
    std::function<void(QPoint)> onMouseMove;

    void paint(class QPainter &p) const;
    // Where a click would land for a player: the middle of the component.
    QPoint center() const { return m_rect.center(); }

private:
    void update();
    void rebuildMasked();

    SceneCanvas &m_canvas;
    QString m_name;
    QRect m_rect;
    QImage m_picture;
    QImage m_masked; // picture with its key colour made transparent
    Draw m_draw = Draw::Plain;
    bool m_transparent = false;
    bool m_visible = true;
    bool m_enabled = true;
};

class SceneCanvas : public QWidget, public NamedParts {
    Q_OBJECT
public:
    explicit SceneCanvas(QWidget *parent = nullptr);
    ~SceneCanvas() override;

    // Appends a component in front of those added before.
    ImageComponent &add(const QString &name, const QRect &rect);
    ImageComponent *component(const QString &name) const;
    ImageComponent &operator[](const QString &name) const;
    const std::vector<std::unique_ptr<ImageComponent>> &components() const { return m_components; }

    // The component a press at `point` reaches, or nullptr for the background.
    ImageComponent *hitTest(QPoint point) const;
    // The spoken name of the component there.
    QString nameAt(QPoint point) const override;

    // Presses as the player would (tests and replays use it too).
    void press(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void move(QPoint point);

    std::function<void(Qt::MouseButton, QPoint)> onBackgroundDown;
    std::function<void(QPoint)> onBackgroundMove;

    // A hidden scene need not keep its big pictures (a scene picture is some
    // 700 kB): `releasePictures` lets go of those that came from `store`, here
    // and in the store, and `restorePictures` has them rendered again before
    // the scene is seen. A component given another picture meanwhile keeps it.
    void releasePictures(const PictureStore &store);
    void restorePictures(const PictureStore &store);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    friend class ImageComponent;
    std::vector<std::unique_ptr<ImageComponent>> m_components;
    std::vector<std::pair<ImageComponent *, QString>> m_released;
};

} // namespace lim
