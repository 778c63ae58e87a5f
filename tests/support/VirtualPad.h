#pragma once
// SDL's virtual controller of the game controller layout, as a test plugs it
// in: the real SDL code path reads it as any controller.

#include <SDL.h>

#include <utility>

struct VirtualPad {
    VirtualPad()
    {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { pullOut(); }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;
    void pullOut()
    {
        if (joystick) SDL_JoystickClose(std::exchange(joystick, nullptr));
        if (index >= 0) SDL_JoystickDetachVirtual(std::exchange(index, -1));
    }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, int v) { SDL_JoystickSetVirtualAxis(joystick, a, Sint16(v)); }
    int index = -1;
    SDL_Joystick *joystick = nullptr;
};
