#include "windows/GameIcons.h"

#include "scene/Art.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace lim {

namespace {

// Renders the picture anew for each size in device pixels, so no bitmap is
// ever stretched.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString resource) : m_resource(std::move(resource)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty()) return {};
        const quint64 key = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | quint64(mode);
        if (auto it = m_rendered.constFind(key); it != m_rendered.constEnd()) return *it;
        QPixmap picture = QPixmap::fromImage(renderSvg(m_resource, size, 1.0));
        if (mode == QIcon::Disabled && qApp) {
            // Greyed as the style greys any icon of a disabled button.
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        m_rendered.insert(key, picture);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, picture);
    }

    QIconEngine *clone() const override { return new SvgIconEngine(m_resource); }
    QString key() const override { return QStringLiteral("limbasto-svg"); }

private:
    const QString m_resource;
    QHash<quint64, QPixmap> m_rendered;
};

class GameIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        const QString resource = gameIconResource(icon);
        return resource.isEmpty() ? QProxyStyle::standardIcon(icon, option, widget) : svgIcon(resource);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_MessageBoxIconSize) return size;
        // As large as the style's own sign would have come out (its bitmaps
        // may be smaller than it asks for), so that a box keeps its size.
        const int own = baseStyle()->standardIcon(SP_MessageBoxInformation, option, widget).actualSize(QSize(size, size)).width();
        return own > 0 ? own : size;
    }
};

} // namespace

QString gameIconResource(QStyle::StandardPixmap icon)
{
    switch (icon) {
    case QStyle::SP_MessageBoxInformation: return QStringLiteral(":/shared/boxes/information.svg");
    case QStyle::SP_MessageBoxWarning: return QStringLiteral(":/shared/boxes/warning.svg");
    case QStyle::SP_MessageBoxCritical: return QStringLiteral(":/shared/boxes/critical.svg");
    case QStyle::SP_MessageBoxQuestion: return QStringLiteral(":/shared/boxes/question.svg");
    // The buttons' pictures: a tick, a cross, a circle struck through; opening
    // and saving as on the save/load window's buttons.
    case QStyle::SP_DialogOkButton:
    case QStyle::SP_DialogYesButton: return QStringLiteral(":/shared/boxes/ok.svg");
    case QStyle::SP_DialogCancelButton: return QStringLiteral(":/shared/boxes/cancel.svg");
    case QStyle::SP_DialogNoButton: return QStringLiteral(":/shared/boxes/no.svg");
    case QStyle::SP_DialogOpenButton: return QStringLiteral(":/shared/dialogs/savegame_load.svg");
    case QStyle::SP_DialogSaveButton: return QStringLiteral(":/shared/dialogs/savegame_save.svg");
    default: return {};
    }
}

QIcon svgIcon(const QString &resource)
{
    return QIcon(new SvgIconEngine(resource));
}

void useGameIcons()
{
    if (!qApp || dynamic_cast<GameIconStyle *>(QApplication::style())) return;
    // A new copy of the style in use underneath: the application takes the
    // proxy, and the proxy its base.
    QApplication::setStyle(new GameIconStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace lim
