#pragma once
// Program start: the loader window "Загружаем погоню." with its bar over the
// eight windows being created, then the message loop.

#include "windows/LoaderWindow.h"

namespace ep3 {

class TForm5 : public lim::LoaderWindow {
    Q_OBJECT
public:
    TForm5();
    static constexpr int Steps = 8;
};

// The whole program: returns the exit code.
int runTrindle(int argc, char **argv);

} // namespace ep3
