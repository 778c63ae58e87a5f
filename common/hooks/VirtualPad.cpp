/*
 * Attaches an SDL virtual game controller to the process and, when given button names, schedules
 * their presses with timers. One object owned by the caller's context holds the device and is the
 * timers' context too, so destroying it cancels pending presses and unplugs the controller.
 */
#include "hooks/VirtualPad.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <SDL.h>

#include <cstdio>

namespace lim {

namespace {
constexpr int FirstPressMs = 2000;
constexpr int PressEveryMs = 1000;
constexpr int HeldMs = 100; // longer than a frame: the game sees it go down and up

// Names must already be in lower case; an unknown one gives -1, which no listed button uses.
int buttonNamed(const QString &name)
{
    const struct {
        const char *name;
        SDL_GameControllerButton button;
    } buttons[] = {
        {"a", SDL_CONTROLLER_BUTTON_A},
        {"b", SDL_CONTROLLER_BUTTON_B},
        {"y", SDL_CONTROLLER_BUTTON_Y},
        {"start", SDL_CONTROLLER_BUTTON_START},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    for (const auto &b : buttons)
        if (name == QLatin1String(b.name)) return b.button;
    return -1;
}

// Plugged in for the program's whole run, pulled out when it ends.
struct Plugged : QObject {
    explicit Plugged(QObject &context) : QObject(&context) {}
    ~Plugged() override
    {
        // Undoes the set-up in reverse: close the handle, detach the device, then release the
        // subsystem. The checks allow for a set-up that stopped halfway.
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    int index = -1;
    SDL_Joystick *joystick = nullptr;
};
} // namespace

void armVirtualPad(QObject &context)
{
    const QString asked = qEnvironmentVariable(VirtualPadVariable);
    if (asked.isEmpty()) return;
    // Nothing has been created yet at this point, so a failure leaves nothing to undo; after it,
    // the Plugged object balances this call.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "virtual controller: %s\n", SDL_GetError());
        return;
    }
    auto *pad = new Plugged(context);
    pad->index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
    if (pad->index >= 0) pad->joystick = SDL_JoystickOpen(pad->index);
    // Catches a failed attach as well as a failed open, since the handle stays null in both cases.
    // The context still owns the object and cleans up later.
    if (!pad->joystick) {
        std::fprintf(stderr, "virtual controller: %s\n", SDL_GetError());
        return;
    }
    std::fprintf(stderr, "virtual controller plugged in\n");
    if (asked == QLatin1String("1")) return;
    int at = FirstPressMs;
    for (const QString &name : asked.toLower().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int b = buttonNamed(name.trimmed());
        if (b < 0) {
            std::fprintf(stderr, "virtual controller: no button \"%s\"\n", qPrintable(name));
            // A skipped name takes up no time: in "right,foo,a" right goes down at 2000 ms and a
            // at 3000 ms.
            continue;
        }
        QTimer::singleShot(at, pad, [pad, b] { SDL_JoystickSetVirtualButton(pad->joystick, b, 1); });
        // Each press is two timers, so the first button goes down at 2000 ms and up at 2100 ms,
        // well before the next press.
        QTimer::singleShot(at + HeldMs, pad, [pad, b] { SDL_JoystickSetVirtualButton(pad->joystick, b, 0); });
        at += PressEveryMs;
    }
}

} // namespace lim
