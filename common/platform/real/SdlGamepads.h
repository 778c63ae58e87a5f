#pragma once
// The game controllers through SDL2's game controller layer: every controller
// SDL knows a layout for, plugged in before or while the game runs.

#include "platform/Platform.h"

#include <vector>

typedef struct _SDL_GameController SDL_GameController;

namespace lim {

class SdlGamepads : public Gamepads {
public:
    SdlGamepads();
    ~SdlGamepads() override;
    void poll() override;
    bool attached() const override { return !m_open.empty(); }
    QPointF stick() const override;

private:
    void openDevice(int index);
    void closeInstance(int instance);

    bool m_ready = false;
    std::vector<SDL_GameController *> m_open;
};

} // namespace lim
