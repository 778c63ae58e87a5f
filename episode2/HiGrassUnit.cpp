/*
 * Runs the bench and grass scene: fixed replies come from the answer tables, everything else from
 * handlers bound with act() by hotspot name. Deeds near the drunk take two steps: a click starts a
 * walk with a pending flag, and arrived() turns the flag into conversation() or sobering().
 * Progress lives partly in GameState and partly in what is visible, so the hidden DrunkenWorm
 * itself records that he has left, and pictures in the case record what the hero carries. Artwork
 * is loaded on the first showing and never alters that visibility.
 */
#include "HiGrassUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2 {

namespace {

// Look and talk on the background depend on whether the drunk is still there,
// so they are answered in code.
const HotspotAnswers background = {
    "HighGrassScreen",
    nullptr,
    nullptr,
    "Не трогай зря",
};

// The fields run: name, look, talk, take, walk, then replies to items. A null leaves that mode to
// code.
const HotspotAnswers sky = {
    "sky",
    "Ни облачка!",
    "Боги не слышат и людей, что уж говорить про червяков!",
    "Не достанешь",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

// Both layers of the grass answer alike.
HotspotAnswers grassRow(const char *name)
{
    // Only the name differs between the two layers. act() finds a hotspot by this name, so it must
    // match the strings used in the constructor. The magnet on the lace has no entry because using
    // it is an action, not a remark.
    return {
        name,
        "Интересная травка... Но ты милиционер!",
        "Из травы никто не отзывается",
        "Замахаешься обыскивать траву!",
        nullptr, // walks to the grass
        {
            {{ItemKnife}, "Из того, что крестьяне косят траву косами, вовсе не следует то, что милиция косит траву перочинными ножами"},
            {{ItemBoot}, "Не топчи траву!"},
            {{ItemMagnet}, "Так неохота нагинаться !"},
            {{ItemBeer}, "\"Поливание растений пивом приводит к окосению их стеблей!\""},
            {{ItemCan}, "Интересно, а экологическая милиция может арестовывать обычную?"},
        },
    };
}
const HotspotAnswers grassBack = grassRow("grass");
const HotspotAnswers grassFront = grassRow("Bgrass");

// Beer is left out of the item replies because the constructor binds it to a walk that ends in
// sobering().
const HotspotAnswers drunk = {
    "DrunkenWorm",
    "А кто себя хорошо чувствовал с будунища?",
    nullptr, // talked to from close by
    "Не забирай его хотя бы сегодня, а? Ведь он уже почти трезвый",
    nullptr, // walks to the bench
    {
        {{ItemKnife}, "Ты не убийца, не садист и даже не маньяк"},
        {{ItemPodvalKey}, "Интересно, а во что ты ему вставишь ключ, чтобы там повернуть?"},
        {{ItemSack}, "Не приучай алкоголика к курению"},
        {{ItemScrewdriver}, "Да, ему не мешало бы подкрутить винтики в висках"},
    },
};

const HotspotAnswers barf = {
    "Barf",
    "Рвотные массы. Блевня. Блевотина",
    "Да с кем ты разговариваешь?!",
    "Не твоё - не трогай",
    "Наверно, туда лучше не наступать",
    {
        {{ItemBeaker}, "Ты где-нибудь видел, как следоваетель набирает блевотину в стакан? Видел? Не надо всё подряд направлять на анализ - пожалей экспертов, а?"},
    },
};

// The hero's x for talking and for giving the beer: 80 pixels left of the drunk's box, which
// starts at 264.
constexpr int NearTheDrunk = 184;

} // namespace

THighGrassForm::THighGrassForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenGrass, QStringLiteral("У высокой травы"), parent)
{
    // Pictures come with the first showing (dress), not at start-up.
    auto &screen = addBackground(QStringLiteral("HighGrassScreen"), QString(), background);
    // A copy of the handler addBackground() installed. It has to be taken before onMouseDown is
    // replaced, or the new handler would have no way to reach the standard behaviour.
    const auto plain = screen.onMouseDown;
    const auto answer = [this, plain](Qt::MouseButton b, QPoint p) {
        // Read before the standard handler runs, so the extra reply matches the mode in force when
        // the button went down, even if that handler changes it.
        const int mode = state.CursorMode;
        plain(b, p);
        if (b != Qt::LeftButton) return;
        // Tested at each press, not once at construction: after sobering() the same click gives
        // the shorter replies. Modes other than look and talk add nothing here.
        const bool drunkThere = DrunkenWorm->isVisible();
        if (mode == ModeLook)
            say(drunkThere ? QStringLiteral("Ты находишься рядом с лавочкой, на которой отдыхает п-п-почти что т-т-трезывый ч-ч-ч-червяк")
                           : QStringLiteral("Ты находишься рядом с лавочкой"));
        else if (mode == ModeTalk)
            say(drunkThere ? QStringLiteral("Ты громко кричишь, и твоей волны достаточно (наконец-то!), чтобы алкаш слегка дёрнулся")
                           : QStringLiteral("НЕ ОРИ-И-И !!!"));
    };
    screen.onMouseDown = answer;
    onBackgroundDown = answer;

    // Creation order is stacking order: this layer goes in before the hero and Bgrass after him,
    // which lets him walk between the two. Moving addHero() would break that.
    grass = &addHotspot(QRect(33, 262, 213, 92), grassBack);
    grass->setTransparent(true);
    addHotspot(QRect(1, 2, 509, 106), sky);
    DrunkenWorm = &addHotspot(QRect(264, 224, 221, 95), drunk);
    DrunkenWorm->setTransparent(true);
    Barf = &addHotspot(QRect(268, 288, 52, 49), barf);
    Barf->setDraw(lim::ImageComponent::Draw::Centered);
    Barf->setTransparent(true);
    vstal = &add(QStringLiteral("vstal"), QRect(344, 200, 160, 139)); // seen only behind his thanks
    vstal->setTransparent(true);
    vstal->hide();
    addHero(136, 208);
    Bgrass = &addHotspot(QRect(32, 268, 213, 92), grassFront);
    Bgrass->setTransparent(true);

    for (const char *layer : {"grass", "Bgrass"}) {
        const QString name = QString::fromUtf8(layer);
        act(name, ModeWalk, [this] { walkTo(60); });
        // get_irons makes the find a single event: at 0 the search runs and sets it, at 1 there is
        // only a remark.
        act(name, ItemRopMagnet, [this] {
            if (state.get_irons) say(QStringLiteral("Ты уже взял из травы всё, что тебе нужно"));
            else searchGrass();
        });
    }
    // The flag passed to walkTo() ties the click to its result: the talk happens in arrived(), not
    // here. The plain walk below passes no flag, so reaching 292 triggers nothing.
    act(QStringLiteral("DrunkenWorm"), ModeTalk, [this] { walkTo(NearTheDrunk, &drunk_talk_pending); });
    act(QStringLiteral("DrunkenWorm"), ModeWalk, [this] { walkTo(292); });
    act(QStringLiteral("DrunkenWorm"), ItemBeer, [this] { walkTo(NearTheDrunk, &drunk_beer_pending); });
    // Only a boot that has been cut is used up here; until boot_cut is set the puddle stays and
    // the boot is kept.
    act(QStringLiteral("Barf"), ItemBoot, [this] {
        if (state.boot_cut) disposeOfBoot();
        else say(QStringLiteral("И не жалко тебе ботинок?"));
    });
}

void THighGrassForm::showEvent(QShowEvent *e)
{
    TSceneForm::showEvent(e);
    dress();
}

void THighGrassForm::dress()
{
    // showEvent() comes with every showing, so the flag keeps the pictures from being fetched
    // again.
    if (m_dressed) return;
    m_dressed = true;
    // Animation is dereferenced without a check, so that window must exist before this scene is
    // first shown.
    const TAnimation &art = *game.Animation;
    (*this)[QStringLiteral("HighGrassScreen")].setPicture(art.picture(QStringLiteral("grassScreen")));
    grass->setPicture(art.picture(QStringLiteral("grassBack")));
    DrunkenWorm->setPicture(art.picture(QStringLiteral("grassDrunk")));
    Barf->setPicture(art.picture(QStringLiteral("grassBarf")));
    vstal->setPicture(art.picture(QStringLiteral("grassVstal")));
    Bgrass->setPicture(art.picture(QStringLiteral("grassFront")));
}

void THighGrassForm::searchGrass()
{
    correctAction({QStringLiteral("Протащив \"миноискатель\" по зарослям, ты обнаруживаешь притянувшиеся к магниту винт и ржавый ключ.\n"
                                  "Всё это ты засовываешь себе в\nкейс")});
    // The key comes out of the case into the hand; the magnet goes back in.
    setPointer(itemPointer(ItemPodvalKey));
    // Pointer and mode change as a pair: the pointer is what the player sees, the mode decides
    // which handler or reply the next click gets.
    state.CursorMode = ItemPodvalKey;
    // Showing a picture in the case is what gives the hero the item; no separate inventory needs
    // updating.
    game.Chumodan->item(QStringLiteral("picPodvalKey")).show();
    game.Chumodan->item(QStringLiteral("picScrew")).show();
    state.get_irons = 1;
}

// With both flags up, sobering() hides the drunk and conversation() then only drops its flag and
// returns. In the opposite order he would beg for a drink and get it at once.
void THighGrassForm::arrived()
{
    // The beer first: a sober worm is the better listener.
    if (drunk_beer_pending) sobering();
    if (drunk_talk_pending) conversation();
}

void THighGrassForm::clearPending()
{
    drunk_talk_pending = false;
    drunk_beer_pending = false;
}

void THighGrassForm::conversation()
{
    // Dropped before the early return below, so a talk that finds nobody cannot stay pending and
    // fire on a later arrival.
    drunk_talk_pending = false;
    // Sobered on this same arrival, he has already gone: nobody to talk to.
    if (!DrunkenWorm->isVisible()) return;
    worm->setPicture(game.Animation->picture(QStringLiteral("upright")));
    // Puts the hero at exactly x = 184 wherever the walk stopped; his height is kept.
    worm->moveTo(NearTheDrunk, worm->top());
    // The greeting is played once: the first talk shows three boxes, later ones only the last,
    // which hints at the beer.
    if (!state.drunkenworm_talked) {
        say(QStringLiteral("- Доброе утро, сэр!\n- Издеваетесь, товарищ милиционер, какое ж оно доброе?"));
        say(QStringLiteral("- Да вижу я, что ты вчера нажрался, а зачем? Выпить-то можно, но зачем же нажираться?\n"
                           "- Так это вечером думаешь, что выпиваешь, а утром оказывается - нажрался!"));
    }
    state.drunkenworm_talked = 1;
    say(QStringLiteral("- Ох, искупал бы я тебя ледяной водой в трезвяке, но сейчас я занят более важными делами\n"
                       "- У Вас дела, а у меня башка раскалывается, сушняк долбит. Товарищ милиционер, у Вас есть что-нибудь попить, "
                       "выручите, а? Богом клянусь, пить брошу! Выручите, пожалуйста-а-а!"));
}

void THighGrassForm::sobering()
{
    drunk_beer_pending = false;
    worm->setPicture(game.Animation->picture(QStringLiteral("upright")));
    worm->moveTo(NearTheDrunk, worm->top());
    correctAction({QStringLiteral("- Эй, алкалоид, я тебе лекарство принёс!")});
    say(QStringLiteral("\"Алкалоид\", выпивает пиво, с каждым глотком приходя в себя"));
    game.Chumodan->item(QStringLiteral("picBeer")).hide();
    // This is the lasting change: the background replies and conversation() both read this
    // visibility. The standing figure replaces him only until the end of this method.
    DrunkenWorm->hide();
    vstal->show();

    // The thanks come in boxes at the main window's corner, under the gift lamp.
    auto *main = game.MainForm;
    const QPoint corner = main->frameGeometry().topLeft();
    main->idea2->show();
    game.playCorrectSound();
    game.platform.messages->plainAt(
        QStringLiteral("- Спасибо, товарищ милиционер, Вы мне очень помогли. В благодарность за это и в знак того, что с сегодняшнего дня "
                       "я бросаю пить, я дарю Вам складной стакан\n"
                       "- А мне-то он зачем?\n"
                       "- Возьмите-возьмите, я уверен, что он Вам пригодится в Ваших важных делах!\n"
                       "- Ну ладно, спасибо"),
        corner);
    // The cup enters the case between the two boxes, after he has offered it and before he leaves.
    game.Chumodan->item(QStringLiteral("picBeaker")).show();
    game.platform.messages->plainAt(
        QStringLiteral("- А теперь, пока Вы добрый, я должен срочно удалиться...\nСказав это, он очень быстро уходит"), corner);
    main->idea2->hide();
    state.CursorMode = ItemBeaker;
    setPointer(itemPointer(ItemBeaker));
    vstal->hide();
}

// Reached only with the cut boot in hand. Hiding the puddle also removes its hotspot, so this
// cannot be repeated.
void THighGrassForm::disposeOfBoot()
{
    say(QStringLiteral("Ты зачёрпываешь ботинком блевотину."));
    Barf->hide();
    say(QStringLiteral("Ты больше не можешь носить с собой вытащенный из помойки ботинок, подошва которого измазана калом, а внутри - рвотные массы"));
    say(QStringLiteral("Тебе становится тошно от омерзения"));
    say(QStringLiteral("И ты зашвыриваешь ботинок далеко-далеко"));
    game.Chumodan->item(QStringLiteral("picBoot")).hide();
    // The hand was still holding the boot that has just left the case, so the main window's
    // NormlClick() has to come after the hiding.
    game.MainForm->NormlClick();
}

} // namespace ep2
