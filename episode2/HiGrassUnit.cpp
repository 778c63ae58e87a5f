/*
 * Answers clicks in the grass scene: fixed lines come from the tables, while replies that depend
 * on progress are handlers registered in the constructor. Talking to the worm or bringing him beer
 * takes two stages, a walk with a pending flag and then arrived(), which runs the matching
 * dialogue. Searching the grass and using the cut boot happen at once, without a walk. Progress
 * lives in get_irons, drunkenworm_talked and the pictures' own visibility; a hidden DrunkenWorm is
 * the record that the beer was given.
 */
#include "HiGrassUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2::grassScene {

// The labels in the last list are looked up by lim::line in the constructor's handlers, so a label
// changed here must be changed there too.
const lim::HotspotAnswers background = {
    "HighGrassScreen",
    nullptr, // by whether the drunk is still there
    nullptr, // the same
    "Не трогай зря",
    nullptr, // walks
    {},
    nullptr, // any other item: a random refusal
    {
        {"look, drunk there", "Ты находишься рядом с лавочкой, на которой отдыхает п-п-почти что т-т-трезывый ч-ч-ч-червяк"},
        {"look", "Ты находишься рядом с лавочкой"},
        {"talk, drunk there", "Ты громко кричишь, и твоей волны достаточно (наконец-то!), чтобы алкаш слегка дёрнулся"},
        {"talk", "НЕ ОРИ-И-И !!!"},
    },
};

// Both layers of the grass answer alike.
lim::HotspotAnswers grassRow(const char *name)
{
    // The two layers cover almost the same area, the front one a pixel further left and six lower,
    // so a click may land on either and must get the same reply.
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
        nullptr, // the magnet on the lace searches it
        {
            {"found", "Протащив \"миноискатель\" по зарослям, ты обнаруживаешь притянувшиеся к магниту винт и ржавый ключ.\n"
                      "Всё это ты засовываешь себе в\nкейс"},
            {"searched", "Ты уже взял из травы всё, что тебе нужно"},
        },
    };
}
// The name given here is also the key by which the constructor finds the picture and registers its
// handlers.
const lim::HotspotAnswers grassBack = grassRow("grass");
const lim::HotspotAnswers grassFront = grassRow("Bgrass");

// The two "first talk" rows share a label on purpose: lim::lines fetches them together and
// conversation() says each in its own box.
const lim::HotspotAnswers drunk = {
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
    nullptr, // the beer sobers him
    {
        {"first talk", "- Доброе утро, сэр!\n- Издеваетесь, товарищ милиционер, какое ж оно доброе?"},
        {"first talk", "- Да вижу я, что ты вчера нажрался, а зачем? Выпить-то можно, но зачем же нажираться?\n"
                       "- Так это вечером думаешь, что выпиваешь, а утром оказывается - нажрался!"},
        {"talk", "- Ох, искупал бы я тебя ледяной водой в трезвяке, но сейчас я занят более важными делами\n"
                 "- У Вас дела, а у меня башка раскалывается, сушняк долбит. Товарищ милиционер, у Вас есть что-нибудь попить, "
                 "выручите, а? Богом клянусь, пить брошу! Выручите, пожалуйста-а-а!"},
        {"beer", "- Эй, алкалоид, я тебе лекарство принёс!"},
        {"drinks", "\"Алкалоид\", выпивает пиво, с каждым глотком приходя в себя"},
        // the thanks, in boxes at the main window's corner under the gift lamp
        {"thanks", "- Спасибо, товарищ милиционер, Вы мне очень помогли. В благодарность за это и в знак того, что с сегодняшнего дня "
                   "я бросаю пить, я дарю Вам складной стакан\n"
                   "- А мне-то он зачем?\n"
                   "- Возьмите-возьмите, я уверен, что он Вам пригодится в Ваших важных делах!\n"
                   "- Ну ладно, спасибо"},
        {"goes", "- А теперь, пока Вы добрый, я должен срочно удалиться...\nСказав это, он очень быстро уходит"},
    },
};

// "boot whole" is the reply while the lace is still on; the other rows belong to disposeOfBoot(),
// which says "boot" before the puddle vanishes and the "boot thrown" rows after it.
const lim::HotspotAnswers barf = {
    "Barf",
    "Рвотные массы. Блевня. Блевотина",
    "Да с кем ты разговариваешь?!",
    "Не твоё - не трогай",
    "Наверно, туда лучше не наступать",
    {
        {{ItemBeaker}, "Ты где-нибудь видел, как следоваетель набирает блевотину в стакан? Видел? Не надо всё подряд направлять на анализ - пожалей экспертов, а?"},
    },
    nullptr, // the boot, once cut, gets rid of it
    {
        {"boot whole", "И не жалко тебе ботинок?"},
        {"boot", "Ты зачёрпываешь ботинком блевотину."},
        {"boot thrown", "Ты больше не можешь носить с собой вытащенный из помойки ботинок, подошва которого измазана калом, а внутри - рвотные массы"},
        {"boot thrown", "Тебе становится тошно от омерзения"},
        {"boot thrown", "И ты зашвыриваешь ботинок далеко-далеко"},
    },
};

// Back to front; the pictures come when the scene is first shown.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "grassScreen", lim::WhenSeen),
    lim::hotspot(grassBack, {33, 262, 213, 92}, "grassBack", lim::Transparent | lim::WhenSeen), // behind the hero
    lim::hotspot(skyAnswers, {1, 2, 509, 106}),
    lim::hotspot(drunk, {264, 224, 221, 95}, "grassDrunk", lim::Transparent | lim::WhenSeen), // lying on the bench
    lim::hotspot(barf, {268, 288, 52, 49}, "grassBarf", lim::Centered | lim::Transparent | lim::WhenSeen),
    // the same worm standing up, seen only behind his thanks
    lim::sprite("vstal", {344, 200, 160, 139}, "grassVstal", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::hero({136, 208}, "stand"),
    lim::hotspot(grassFront, {32, 268, 213, 92}, "grassFront", lim::Transparent | lim::WhenSeen), // in front of the hero
};
// clang-format on

constexpr int NearTheDrunk = 184;

} // namespace ep2::grassScene

namespace ep2 {

THighGrassForm::THighGrassForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenGrass, QStringLiteral("У высокой травы"), grassScene::components, parent)
{
    // These names must match the component table above, where the hotspots take theirs from the
    // answer tables.
    grass = part("grass");
    DrunkenWorm = part("DrunkenWorm");
    Barf = part("Barf");
    vstal = part("vstal");
    Bgrass = part("Bgrass");

    // Visibility is tested at the click, not when the handler is registered, so the reply changes
    // as soon as sobering() hides the worm.
    act(QStringLiteral("HighGrassScreen"), ModeLook, [this] {
        say(lim::line(grassScene::background, DrunkenWorm->isVisible() ? "look, drunk there" : "look"));
    });
    act(QStringLiteral("HighGrassScreen"), ModeTalk, [this] {
        say(lim::line(grassScene::background, DrunkenWorm->isVisible() ? "talk, drunk there" : "talk"));
    });
    // The handlers keep the pointer to the layer, which stays valid because both tables are
    // constants of the namespace.
    for (const lim::HotspotAnswers *layer : {&grassScene::grassBack, &grassScene::grassFront}) {
        const QString name = QString::fromLatin1(layer->name);
        act(name, ModeWalk, [this] { walkTo(60); });
        act(name, ItemRopMagnet, [this, layer] {
            // Without this test a second search would put the screw and the key back in the case
            // even after they had been used.
            if (state.get_irons) say(lim::line(*layer, "searched"));
            else searchGrass();
        });
    }
    // The flag travels with the walk and is acted on in arrived(). The plain walk to 292 below
    // passes no flag, so reaching the bench that way starts nothing.
    act(QStringLiteral("DrunkenWorm"), ModeTalk, [this] { walkTo(grassScene::NearTheDrunk, &drunk_talk_pending); });
    act(QStringLiteral("DrunkenWorm"), ModeWalk, [this] { walkTo(292); });
    act(QStringLiteral("DrunkenWorm"), ItemBeer, [this] { walkTo(grassScene::NearTheDrunk, &drunk_beer_pending); });
    act(QStringLiteral("Barf"), ItemBoot, [this] {
        if (state.boot_cut) disposeOfBoot();
        else say(lim::line(grassScene::barf, "boot whole"));
    });
}

// Gives the screw and the key. The caller has already made sure that get_irons is still 0.
void THighGrassForm::searchGrass()
{
    correctAction({lim::line(grassScene::grassBack, "found")});
    // The key comes out of the case into the hand; the magnet goes back in.
    setPointer(itemPointer(ItemPodvalKey));
    // Mode and pointer change together: the pointer shows the key, and the mode makes the next
    // click count as using it.
    state.CursorMode = ItemPodvalKey;
    game.Chumodan->item(QStringLiteral("picPodvalKey")).show();
    game.Chumodan->item(QStringLiteral("picScrew")).show();
    // Besides ending the search, this flag keeps the hint table's magnet-on-the-lace step done,
    // whether or not that magnet is still in the case.
    state.get_irons = 1;
}

// Each of the two methods clears its own flag first, so a later walk does not replay the scene.
void THighGrassForm::arrived()
{
    // The beer first: a sober worm is the better listener.
    if (drunk_beer_pending) sobering();
    if (drunk_talk_pending) conversation();
}

// Drops both errands together, so a walk that replaces the old one does not end in a talk or a
// gift.
void THighGrassForm::clearPending()
{
    drunk_talk_pending = false;
    drunk_beer_pending = false;
}

// The first visit shows three boxes, the two opening exchanges and then the plea for a drink;
// later visits show only the plea.
void THighGrassForm::conversation()
{
    // Cleared before the early return, or the request would survive the worm's departure and come
    // up at each arrival.
    drunk_talk_pending = false;
    // Sobered on this same arrival, he has already gone: nobody to talk to.
    if (!DrunkenWorm->isVisible()) return;
    worm->setPicture(game.Animation->picture(QStringLiteral("upright")));
    // Puts the hero at exactly 184, keeping his height, wherever the walk left him.
    worm->moveTo(grassScene::NearTheDrunk, worm->top());
    if (!state.drunkenworm_talked)
        for (const QString &text : lim::lines(grassScene::drunk, "first talk")) say(text);
    state.drunkenworm_talked = 1;
    say(lim::line(grassScene::drunk, "talk"));
}

// Trades the beer for the folding cup. The order of the pictures follows the dialogue: the lying
// worm gives way to the standing one, the cup appears between the two farewell boxes, and the
// standing worm goes last.
void THighGrassForm::sobering()
{
    drunk_beer_pending = false;
    worm->setPicture(game.Animation->picture(QStringLiteral("upright")));
    worm->moveTo(grassScene::NearTheDrunk, worm->top());
    correctAction({lim::line(grassScene::drunk, "beer")});
    say(lim::line(grassScene::drunk, "drinks"));
    game.Chumodan->item(QStringLiteral("picBeer")).hide();
    // This is what marks the beer as given: the background's replies, conversation() and the hint
    // table all test this picture.
    DrunkenWorm->hide();
    vstal->show();

    // The thanks come in boxes at the main window's corner, under the gift lamp.
    auto *main = game.MainForm;
    // Taken once, so that both boxes open at the same point.
    const QPoint corner = main->frameGeometry().topLeft();
    main->idea2->show();
    game.playCorrectSound();
    game.platform.messages->plainAt(lim::line(grassScene::drunk, "thanks"), corner);
    game.Chumodan->item(QStringLiteral("picBeaker")).show();
    game.platform.messages->plainAt(lim::line(grassScene::drunk, "goes"), corner);
    main->idea2->hide();
    // The cup ends up in the hand as well as in the case, so mode and pointer must both name it.
    state.CursorMode = ItemBeaker;
    setPointer(itemPointer(ItemBeaker));
    vstal->hide();
}

// Reached only with boot_cut set, so the lace has been saved before the boot leaves the case for
// good.
void THighGrassForm::disposeOfBoot()
{
    say(lim::line(grassScene::barf, "boot"));
    Barf->hide();
    for (const QString &text : lim::lines(grassScene::barf, "boot thrown")) say(text);
    game.Chumodan->item(QStringLiteral("picBoot")).hide();
    game.MainForm->NormlClick();
}

} // namespace ep2
