/*
 * Picks the factor the program is drawn at, hands it to Qt through QT_SCALE_FACTOR while the
 * QApplication is built, and offers the choices in a menu. The stored choice, or 0 for automatic,
 * is cut down to what the screen holds by the same functions at start and in the menu, so the menu
 * can tell whether a restart would change anything. The factor in force is recorded as a property
 * of the application. A QT_SCALE_FACTOR already in the environment overrides the stored choice.
 */
#include "start/Scale.h"

#include "platform/SettingsKeys.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <vector>

namespace lim {

namespace {

bool sameFactor(qreal a, qreal b) { return qAbs(a - b) < 0.01; }

// The screen's available area at ×1, in the desktop's own logical pixels.
QSize unscaledAvailable(const QScreen &screen, qreal runningFactor)
{
    // Qt divides the screen by the running factor, so a width of 1280 reported at ×1.5 is 1920 at
    // ×1.
    return (QSizeF(screen.availableGeometry().size()) * runningFactor).toSize();
}

// The screen a menu's window stands on.
const QScreen *screenOf(QWidget *menu)
{
    // A menu is a window of its own, so the climb goes through the parent menus to the widget that
    // owns them.
    QWidget *w = menu;
    while (qobject_cast<QMenu *>(w) && w->parentWidget()) w = w->parentWidget();
    if (const QScreen *s = w->window()->screen()) return s;
    return QGuiApplication::primaryScreen();
}

} // namespace

const char *const TooLargeTip = "Экран маловат: в таком масштабе игра на нём не поместится";
const char *const EnvironmentTip = "Масштаб задан переменной окружения QT_SCALE_FACTOR, и здесь его не поменять";

bool fitsScreen(qreal factor, QSize available)
{
    // The frame allowance is added unscaled; only the game's extent grows with the factor.
    const QSize frame = QSize(0, 0).grownBy(FrameAllowance);
    return LargestExtent.width() * factor + frame.width() <= available.width()
        && LargestExtent.height() * factor + frame.height() <= available.height();
}

qreal largestFitting(qreal wanted, QSize available)
{
    // ×1 is the floor, returned even when it does not fit either. The 0.001 lets an entry equal to
    // `wanted` pass despite rounding.
    qreal best = 1;
    for (const ScaleChoice &c : ScaleChoices)
        if (c.factor > best && c.factor <= wanted + 0.001 && fitsScreen(c.factor, available)) best = c.factor;
    return best;
}

qreal autoScale(QSize available, QSize window)
{
    // On 1920×1080 the limit is 1280×720: a 600×400 window passes at ×1.5 (900×600) but not at ×2
    // (1200×800).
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

// Returns 0, meaning automatic, for a missing value, "auto", or a number that matches no entry of
// the table.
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
    // Qt applies the variable itself; here it is only recorded, as 1 when it is no positive
    // number.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        auto app = std::make_unique<QApplication>(argc, argv);
        bool ok = false;
        const qreal f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        app->setProperty(RunningScaleProperty, ok && f > 0 ? f : 1.0);
        app->setProperty(EnvironmentScaleProperty, true);
        return app;
    }
    qreal factor = chosenScale(settings);
    if (!sameFactor(factor, 1)) {
        // The screen is known only to an application. When it wants ×1 that
        // application is the program's; else it goes, and the arguments it
        // took Qt's own out of are put back for the next one.
        const int originalArgc = argc;
        // The extra element keeps the null pointer that ends argv. From "prog -style fusion save"
        // Qt leaves "prog save", and the next application needs the full list again.
        const std::vector<char *> original(argv, argv + argc + 1);
        auto probe = std::make_unique<QApplication>(argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            // The probe runs without QT_SCALE_FACTOR, so its pixels are already those of ×1.
            const QSize available = unscaledAvailable(*screen, 1);
            factor = largestFitting(factor > 0 ? factor : autoScale(available), available);
        } else {
            factor = 1;
        }
        if (sameFactor(factor, 1)) {
            probe->setProperty(RunningScaleProperty, 1.0);
            return probe;
        }
        // Only one application may exist at a time, so the probe must go before the next is made.
        probe.reset();
        argc = originalArgc;
        std::copy(original.begin(), original.end(), argv);
    }
    if (!sameFactor(factor, 1)) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    auto app = std::make_unique<QApplication>(argc, argv);
    // Left set, the variable would pass to a program started from this one, which would take it
    // for the player's own and ignore the stored choice.
    qunsetenv("QT_SCALE_FACTOR");
    app->setProperty(RunningScaleProperty, factor);
    return app;
}

// `settings` may be null, and then choosing an entry does nothing; otherwise it must outlive the
// menu, whose handlers keep the pointer.
QMenu *addScaleMenu(QMenu *options, Settings *settings, std::function<bool()> restart)
{
    QMenu *menu = options->addMenu(QStringLiteral("Масштаб"));
    menu->setToolTipsVisible(true);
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

    // The screen in this run's logical pixels at ×1.
    auto available = [menu] {
        const QScreen *screen = screenOf(menu);
        return screen ? unscaledAvailable(*screen, runningScale()) : QSize();
    };
    // Another window's menu, or another program, may have changed the choice,
    // and the window may have moved to another screen.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [group, settings, available] {
        const bool environment = scaleFromEnvironment();
        qreal ticked = settings ? chosenScale(*settings) : 0;
        if (environment) ticked = runningScale();
        const QSize screen = available();
        for (QAction *a : group->actions()) {
            const qreal f = a->data().toReal();
            a->setChecked(sameFactor(f, ticked));
            // The automatic entry is not held back by size, and with no known screen no entry is.
            const bool tooLarge = !environment && f > 0 && !screen.isEmpty() && !fitsScreen(f, screen);
            a->setEnabled(!environment && !tooLarge);
            a->setToolTip(environment ? QString::fromUtf8(EnvironmentTip)
                          : tooLarge  ? QString::fromUtf8(TooLargeTip)
                                      : QString());
        }
    });
    QObject::connect(group, &QActionGroup::triggered, menu, [settings, later, available, restart = std::move(restart)](QAction *a) {
        // The player's QT_SCALE_FACTOR wins over any choice.
        if (!settings || scaleFromEnvironment()) return;
        const qreal chosen = a->data().toReal();
        setChosenScale(*settings, chosen);
        const QSize screen = available();
        qreal wanted = chosen;
        // Repeats the reckoning made at start: if ×2 is chosen but cut to ×1.5 while ×1.5 is
        // running, the choice is stored and no restart is asked for.
        if (!screen.isEmpty()) wanted = largestFitting(chosen > 0 ? chosen : autoScale(screen), screen);
        else if (wanted <= 0) wanted = 1;
        if (sameFactor(wanted, runningScale())) {
            later->setVisible(false);
            return;
        }
        // The note appears when there is no `restart` or it returns false.
        later->setVisible(!(restart && restart()));
    });
    return menu;
}

} // namespace lim
