#pragma once
// Pictures come from SVG sources embedded as Qt resources and are rendered
// once, at the size their source declares (or a size asked for), in device
// pixels: at a scale of ×2 a 510 x 360 scene is drawn from its SVG into
// 1020 x 720 pixels that stand for 510 x 360 (the image's device pixel ratio).

#include <QCursor>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

namespace lim {

// The device pixel ratio pictures are rendered at: the screens' highest.
qreal renderScale();

// Renders an SVG resource into an ARGB image of `size` logical pixels at the
// device pixel ratio `scale` (0: renderScale()); a null image if it cannot be
// read.
QImage renderSvg(const QString &resource, QSize size = {}, qreal scale = 0);

// For a run that makes many games one after another (the explorers, the
// monkeys): from this call on, every picture rendered is kept for the rest of
// the process and never rendered again. The programs never call it.
void keepRenderedPictures();

// A picture's size in logical pixels.
inline QSize logicalSize(const QImage &image) { return image.deviceIndependentSize().toSize(); }

// Named pictures, rendered on first use and kept. A program's picture holder
// (`TAnimation`) is one of these with its own names.
class PictureStore {
public:
    // Big pictures shown one at a time (slides) need not all stay in memory:
    // such a picture is kept only until the next one of its kind is rendered.
    enum class Keep {
        Always,
        UntilNextOfItsKind
    };

    // name -> resource path, e.g. "upright" -> ":/ep2/hero/upright.svg"
    void add(const QString &name, const QString &resource, QSize size = {}, Keep keep = Keep::Always);
    bool contains(const QString &name) const { return m_sources.contains(name); }
    // For a picture kept until the next of its kind, the reference holds until then.
    const QImage &picture(const QString &name) const;
    // The name of a rendered picture (or of a copy of one), empty if it is none of ours.
    QString nameOf(const QImage &picture) const;
    // Lets go of a rendered picture; the next picture(name) renders it again.
    void release(const QString &name) const { m_rendered.remove(name); }

private:
    struct Source {
        QString resource;
        QSize size;
        Keep keep;
    };
    QHash<QString, Source> m_sources;
    mutable QHash<QString, QImage> m_rendered;
    mutable QString m_lastOfItsKind;
};

// Custom mouse pointers registered under fixed numbers.
class CursorRegistry {
public:
    void add(int number, const QString &resource, QPoint hotspot);
    QCursor cursor(int number) const;
    bool contains(int number) const { return m_sources.contains(number); }
    QPoint hotspot(int number) const;

private:
    struct Source {
        QString resource;
        QPoint hotspot;
    };
    QHash<int, Source> m_sources;
    mutable QHash<int, QCursor> m_cursors;
};

} // namespace lim
