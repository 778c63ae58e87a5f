#pragma once
// The never-shown picture and sound holder: bank tiles, boats and their
// knock-back frames, wrecks, the award slides, and the four effect players.

#include "scene/Art.h"
#include "platform/Platform.h"

#include <QImage>
#include <QStringList>
#include <memory>

namespace ep3 {

class Game;

class TAnimation {
public:
    explicit TAnimation(Game &game);
    ~TAnimation();

    const QImage &picture(const QString &name) const { return m_pictures.picture(name); }
    bool contains(const QString &name) const { return m_pictures.contains(name); }
    // The name of a picture of ours a component shows, empty if none.
    QString nameOf(const QImage &picture) const { return m_pictures.nameOf(picture); }

    // Knock-back frames, entry 1 first: the player's `yboat1`..`yboat4`, the
    // bandits' `Image1`..`Image4`.
    QStringList playerFrames;
    QStringList banditFrames;

    std::unique_ptr<lim::MediaPlayer> Shooter;   // shot
    std::unique_ptr<lim::MediaPlayer> collision; // the player's boat hits a mine
    std::unique_ptr<lim::MediaPlayer> explo;     // a boat is wrecked
    std::unique_ptr<lim::MediaPlayer> coll2;     // a bullet hits the bandits' boat

    // Plays an effect from its start, as an effect player rewinds by itself.
    static void play(lim::MediaPlayer &effect);

private:
    lim::PictureStore m_pictures;
};

} // namespace ep3
