#include "platform/real/SdlGamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace lim {

namespace {
// A resting stick is seldom at zero: a fifth of the way round the middle counts as zero.
constexpr int DeadZone = 32767 / 5;

double axis(SDL_GameController *c, SDL_GameControllerAxis a)
{
    const int v = SDL_GameControllerGetAxis(c, a);
    if (std::abs(v) < DeadZone) return 0;
    const double sign = v < 0 ? -1 : 1;
    return sign * std::min(1.0, (std::abs(v) - DeadZone) / double(32767 - DeadZone));
}

std::optional<PadButton> padButton(int b)
{
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    default: return std::nullopt;
    }
}
} // namespace

SdlGamepads::SdlGamepads()
{
    // Controllers in the background still count: the game reads them only
    // while one of its windows is active anyway.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    m_ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_ready) return;
}

SdlGamepads::~SdlGamepads()
{
    for (SDL_GameController *c : m_open) SDL_GameControllerClose(c);
    if (m_ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::openDevice(int index)
{
    if (!SDL_IsGameController(index)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    for (SDL_GameController *c : m_open)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;
    if (SDL_GameController *c = SDL_GameControllerOpen(index)) m_open.push_back(c);
}

void SdlGamepads::closeInstance(int instance)
{
    auto it = std::find_if(m_open.begin(), m_open.end(), [instance](SDL_GameController *c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instance;
    });
    if (it == m_open.end()) return;
    SDL_GameControllerClose(*it);
    m_open.erase(it);
}

void SdlGamepads::poll()
{
    if (!m_ready) return;
    // Reads the devices and finds those plugged in or pulled out since the last call.
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
        if (e.type == SDL_CONTROLLERDEVICEADDED) openDevice(e.cdevice.which);
        else if (e.type == SDL_CONTROLLERDEVICEREMOVED) closeInstance(e.cdevice.which);
    }
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONDOWN) > 0) {
        const std::optional<PadButton> b = padButton(e.cbutton.button);
        if (b && onPress) onPress(*b);
    }
    // Everything else SDL queued for the joysticks goes unread.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE);
}

QPointF SdlGamepads::stick() const
{
    QPointF sum;
    for (SDL_GameController *c : m_open)
        sum += QPointF(axis(c, SDL_CONTROLLER_AXIS_LEFTX), axis(c, SDL_CONTROLLER_AXIS_LEFTY));
    return {std::clamp(sum.x(), -1.0, 1.0), std::clamp(sum.y(), -1.0, 1.0)};
}

} // namespace lim
