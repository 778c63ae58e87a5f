/*
 * Loads the chase's pictures and sound effects once, in the constructor, and then serves them to
 * the other windows. A fixed table maps the game's picture names to resources, and the folder in a
 * resource path decides whether the picture is rendered at once or left until it is asked for. The
 * effects are opened here too, so playing one later needs no file opening, just a restart from its
 * beginning.
 */
#include "AnimUnit.h"

#include "Game.h"

namespace ep3 {

namespace {

// `name` is the key callers pass to picture(); `resource` is the path below :/ep3/ without its
// .svg ending, so {"Grass", "tiles/Grass"} loads :/ep3/tiles/Grass.svg.
struct Entry {
    const char *name;
    const char *resource;
};

// Every picture the program copies from here, by the name the game uses.
// clang-format off
const Entry kPictures[] = {
    {"SeaUp1", "tiles/SeaUp1"}, {"SeaUp2", "tiles/SeaUp2"}, {"SeaUp3", "tiles/SeaUp3"}, {"SeaUp4", "tiles/SeaUp4"},
    {"ShoreUp1", "tiles/ShoreUp1"}, {"ShoreUp2", "tiles/ShoreUp2"}, {"ShoreUp3", "tiles/ShoreUp3"}, {"ShoreUp4", "tiles/ShoreUp4"},
    {"SeaDown1", "tiles/SeaDown1"}, {"SeaDown2", "tiles/SeaDown2"}, {"SeaDown3", "tiles/SeaDown3"}, {"SeaDown4", "tiles/SeaDown4"},
    {"ShoreDown1", "tiles/ShoreDown1"}, {"ShoreDown2", "tiles/ShoreDown2"}, {"ShoreDown3", "tiles/ShoreDown3"}, {"ShoreDown4", "tiles/ShoreDown4"},
    {"Grass", "tiles/Grass"}, {"Bush", "tiles/Bush"}, {"Tree", "tiles/Tree"}, {"Spot", "tiles/Spot"},
    {"WormBoata", "boats/WormBoata"}, {"WormBoatB", "boats/WormBoatB"},
    {"xboat1", "boats/xboat1"}, {"xboat2", "boats/xboat2"},
    {"yboat1", "boats/yboat1"}, {"yboat2", "boats/yboat2"}, {"yboat3", "boats/yboat3"}, {"yboat4", "boats/yboat4"},
    {"Image1", "boats/Image1"}, {"Image2", "boats/Image2"}, {"Image3", "boats/Image3"}, {"Image4", "boats/Image4"},
    {"AMent", "boats/AMent"}, {"BandWrms", "boats/BandWrms"}, {"boat", "boats/boat"},
    {"Savers", "slides/Savers"}, {"Helic", "slides/Helic"}, {"jail", "slides/jail"},
    {"WhiteHouse", "slides/WhiteHouse"}, {"chest", "slides/chest"},
};
// clang-format on

} // namespace

TAnimation::TAnimation(Game &game)
{
    for (const Entry &e : kPictures) {
        const QString name = QString::fromLatin1(e.name);
        const QString resource = QStringLiteral(":/ep3/%1.svg").arg(QLatin1String(e.resource));
        // The folder prefix is the whole test: a new full-window picture put outside "slides/"
        // would be rendered at start and kept.
        if (QLatin1String(e.resource).startsWith(QLatin1String("slides/"))) {
            // Full-window slides are shown one at a time, after the chase:
            // drawn when shown, not kept all five for the whole run.
            m_pictures.add(name, resource, {}, lim::PictureStore::Keep::UntilNextOfItsKind);
        } else {
            m_pictures.add(name, resource);
            // Rendered now, behind the loader, so the chase never waits for a picture.
            m_pictures.picture(name);
        }
    }
    // These strings must match names in the table above, since a frame is looked up by name.
    playerFrames = {QStringLiteral("yboat1"), QStringLiteral("yboat2"), QStringLiteral("yboat3"), QStringLiteral("yboat4")};
    banditFrames = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3"), QStringLiteral("Image4")};

    // One player for each effect, so that starting one does not stop another: a shot and an
    // explosion can sound together.
    lim::Media &media = *game.platform.media;
    Shooter = media.createPlayer();
    Shooter->open(QStringLiteral("..\\Sound\\GUNSHOT.WAV"));
    collision = media.createPlayer();
    collision->open(QStringLiteral("..\\Sound\\SOUND240.WAV"));
    explo = media.createPlayer();
    explo->open(QStringLiteral("..\\Sound\\04_EXPLO.WAV"));
    coll2 = media.createPlayer();
    coll2->open(QStringLiteral("..\\Sound\\J_CANS.WAV"));
}

TAnimation::~TAnimation() = default;

// Stops and rewinds first, so a second shot fired while the first still sounds is heard from its
// beginning.
void TAnimation::play(lim::MediaPlayer &effect)
{
    effect.stop();
    effect.rewind();
    effect.play();
}

} // namespace ep3
