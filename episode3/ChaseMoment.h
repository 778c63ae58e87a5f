#pragma once
// The chase as it stands at one moment, written into a single command-line
// argument. Qt takes the scale only when a program starts, and Trindle keeps
// no saved game, so a new scale restarts the program with this argument and
// the chase goes on from the same moment, paused, as after minimising.
//
// What it holds is what the rules of the chase read on: places, phases,
// flags, gauges, the scenery table, the laying order, the timers that were
// running. Steering rests and the 1.5 s sound message are moments too short
// to keep; the music starts its piece again.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace ep3 {

struct ChaseMoment {
    struct Sprite {
        int x = 0, y = 0;
        bool shown = true;
        QString picture; // a name of the picture holder ("" for the bullet and mines)
        friend bool operator==(const Sprite &, const Sprite &) = default;
    };

    Sprite boat, bandits, bullet;
    std::array<Sprite, 7> mines{};
    int MentPhase = 0, BanditPhase = 0;
    int MentToggle = 0, BanditToggle = 0;
    int KnockFrame = 1;
    int MineIndex = 1, MineStep = 1;
    int BanditSpeed = 3;
    int damage = 0;    // MentGauge
    int strength = 90; // BandGauge
    bool BoatHit = false, BanditsSunk = false, BoatSunk = false;
    int scrollInterval = 130; // Timer1's, longer once the bandits have sunk
    // Timer1, MentTimer, BanditTimer, upDownTimer, BulletTimer.
    std::array<bool, 5> running{};
    bool cheatLeft = true, cheatShown = false;
    bool SoundOn = true, MusicOn = true;
    std::array<std::array<std::uint8_t, 19>, 6> Scenery{};

    friend bool operator==(const ChaseMoment &, const ChaseMoment &) = default;

    // "--chase=…": one argument, no spaces.
    QString toArgument() const;
    // Nothing for anything that is not such an argument, or holds a value
    // the chase could not have (the program then starts from its intro).
    // `isPicture` tells the picture names the holder knows.
    static std::optional<ChaseMoment> fromArgument(const QString &argument,
                                                   const std::function<bool(const QString &)> &isPicture);
};

} // namespace ep3
