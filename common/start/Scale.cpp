#include "start/Scale.h"

#include "platform/SettingsKeys.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <vector>

namespace lim {

namespace {

const char *const RunningScaleProperty = "limbastoScale";
const char *const EnvironmentScaleProperty = "limbastoScaleFromEnvironment";

bool sameFactor(qreal a, qreal b) { return qAbs(a - b) < 0.01; }

// The screen's available area at ×1, in the desktop's own logical pixels.
QSize unscaledAvailable(const QScreen &screen, qreal runningFactor)
{
    return (QSizeF(screen.availableGeometry().size()) * runningFactor).toSize();
}

} // namespace

qreal autoScale(QSize available, QSize window)
{
    constexpr qreal Share = 2.0 / 3.0;
    qreal best = 1;
    for (const ScaleChoice &c : ScaleChoices) {
        if (c.factor <= 0) continue;
        if (window.width() * c.factor <= available.width() * Share
            && window.height() * c.factor <= available.height() * Share)
            best = qMax(best, c.factor);
    }
    return best;
}

qreal chosenScale(const Settings &settings)
{
    bool ok = false;
    const qreal f = settings.value(settingsKey::Scale).toDouble(&ok);
    if (!ok) return 0;
    for (const ScaleChoice &c : ScaleChoices)
        if (c.factor > 0 && sameFactor(c.factor, f)) return c.factor;
    return 0;
}

void setChosenScale(Settings &settings, qreal factor)
{
    settings.setValue(settingsKey::Scale, factor > 0 ? QString::number(factor) : QStringLiteral("auto"));
}

std::unique_ptr<QApplication> makeScaledApplication(int &argc, char **argv, const Settings &settings)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        auto app = std::make_unique<QApplication>(argc, argv);
        bool ok = false;
        const qreal f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        app->setProperty(RunningScaleProperty, ok && f > 0 ? f : 1.0);
        app->setProperty(EnvironmentScaleProperty, true);
        return app;
    }
    qreal factor = chosenScale(settings);
    if (factor <= 0) {
        // The screen is known only to an application. When it wants ×1 that
        // application is the program's; else it goes, and the arguments it
        // took Qt's own out of are put back for the next one.
        const int originalArgc = argc;
        const std::vector<char *> original(argv, argv + argc + 1);
        auto probe = std::make_unique<QApplication>(argc, argv);
        const QScreen *screen = QGuiApplication::primaryScreen();
        factor = screen ? autoScale(unscaledAvailable(*screen, 1)) : 1;
        if (sameFactor(factor, 1)) {
            probe->setProperty(RunningScaleProperty, 1.0);
            return probe;
        }
        probe.reset();
        argc = originalArgc;
        std::copy(original.begin(), original.end(), argv);
    }
    if (!sameFactor(factor, 1)) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    auto app = std::make_unique<QApplication>(argc, argv);
    qunsetenv("QT_SCALE_FACTOR");
    app->setProperty(RunningScaleProperty, factor);
    return app;
}

qreal runningScale()
{
    const QVariant v = qApp ? qApp->property(RunningScaleProperty) : QVariant();
    if (v.isValid()) return v.toReal();
    // An application made elsewhere (a test's) runs at the environment's factor.
    bool ok = false;
    const qreal f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}

bool scaleFromEnvironment()
{
    return qApp && qApp->property(EnvironmentScaleProperty).toBool();
}

QMenu *addScaleMenu(QMenu *options, Settings *settings, std::function<bool()> restart)
{
    QMenu *menu = options->addMenu(QStringLiteral("Масштаб"));
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const ScaleChoice &c : ScaleChoices) {
        QAction *a = menu->addAction(QString::fromUtf8(c.label));
        a->setCheckable(true);
        a->setData(c.factor);
        group->addAction(a);
    }
    // Shown while a choice waits for the next start.
    QAction *later = menu->addAction(QStringLiteral("(со следующего запуска)"));
    later->setEnabled(false);
    later->setVisible(false);

    // Another window's menu, or another program, may have changed the choice.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [group, settings] {
        const qreal chosen = settings ? chosenScale(*settings) : 0;
        for (QAction *a : group->actions())
            a->setChecked(sameFactor(a->data().toReal(), chosen));
    });
    QObject::connect(group, &QActionGroup::triggered, menu, [settings, later, restart = std::move(restart)](QAction *a) {
        if (!settings) return;
        const qreal chosen = a->data().toReal();
        setChosenScale(*settings, chosen);
        // The player's QT_SCALE_FACTOR wins over any choice.
        if (scaleFromEnvironment()) return;
        qreal wanted = chosen;
        if (wanted <= 0) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            wanted = screen ? autoScale(unscaledAvailable(*screen, runningScale())) : 1;
        }
        if (sameFactor(wanted, runningScale())) {
            later->setVisible(false);
            return;
        }
        later->setVisible(!(restart && restart()));
    });
    return menu;
}

} // namespace lim
