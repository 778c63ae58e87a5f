/*
 * Tells how far the player has come by testing the live game, so no progress is stored here. A row
 * joins a done test, a readiness test, the rows it depends on, three hints and the step to carry
 * out. lostStep hands the same rows and the case's contents to lim::lostRow, and sayIfLost turns
 * the answer into a message. The tests refer to the game's windows and state, so rows must not
 * outlive the Game they were built from.
 */
#include "HintTable.h"

#include "BldUnit.h"
#include "BtPnUnit.h"
#include "CaseUnit.h"
#include "DogUnit.h"
#include "Game.h"
#include "InsUnit.h"
#include "KipoUnit.h"
#include "LakeUnit.h"

#include <QPushButton>

namespace ep1 {

namespace {

using Step = lim::HintStep;

// The mode is an action such as ModeTake or an item code such as ItemShovel, since CursorMode
// holds both kinds.
Step click(int mode, const char *target) { return {Step::Click, mode, QString::fromLatin1(target)}; }

// clang-format off
const lim::HintPassage passages[] = {
    {ScreenLake, ScreenBuilding, "right edge", "Иди направо, к каменному дому"},
    {ScreenBuilding, ScreenLake, "left edge", "Иди налево, к озеру"},
    {ScreenBuilding, ScreenDog, "right edge", "Иди направо, во двор с собакой"},
    {ScreenBuilding, ScreenInside, "door", "Войди в дверь каменного дома"},
    {ScreenInside, ScreenBuilding, "right edge", "Выйди из дома, направо"},
    {ScreenDog, ScreenBuilding, "left edge", "Иди налево, к каменному дому"},
    {ScreenDog, ScreenKipaut, "right edge", "Иди направо, к деревянному дому"},
    {ScreenKipaut, ScreenDog, "left edge", "Иди налево, во двор с собакой"},
};
// clang-format on

} // namespace

// The numbers in braces after the readiness test are zero-based positions in this list: {3} on the
// tablets row is the dog food row, and {0, 6, 8} on the last row are the three map thirds.
// Inserting or moving a row means renumbering them.
std::vector<lim::HintRow> hintRows(Game &g)
{
    // A cast to a reference throws std::bad_cast on a mismatch, so the case window must already
    // exist as a TChumodan.
    const TChumodan &chum = dynamic_cast<TChumodan &>(*g.Chumodan);
    // Two different marks: an ordinary item is held while its picture in the case is visible, but
    // a map third is found once its picture is enabled.
    auto has = [&chum](const char *item) { return chum.item(QLatin1String(item)).isVisible(); };
    auto found = [&chum](const char *piece) { return chum.item(QLatin1String(piece)).isEnabled(); };
    GameState &st = g.state;
    // clang-format off
    return {
        {"the middle third under the carpet", ScreenBuilding,
         [=] { return found("mapm"); }, {}, {},
         "Может, стоит получше осмотреть каменный дом?",
         "Хороший милиционер всегда заглядывает под коврик",
         "Выбери руку и возьми коврик у двери каменного дома",
         [] { return click(ModeTake, "carpet"); }},
        {"the doors opened by the code of the panel", ScreenBuilding,
         [&g] { return g.BuildingForm->access; }, {}, {},
         "Дверь каменного дома заперта. Может, рядом есть что-то с кнопками?",
         "На панели три кнопки. Код простой: первая отжата, две другие нажаты",
         "Нажми нужную кнопку панели у двери",
         [&g] {
             // The panel is read afresh for every hint, and the first key in the wrong position is
             // named. With key 1 down and the others up, the answers run SpeedButton1,
             // SpeedButton2, SpeedButton3. The third is named without a test, as the one left when
             // the first two are right and access is still false.
             const Tbtpn &panel = *g.btpn;
             if (!panel.isVisible()) return click(ModeTake, "buttonspanel");
             const char *key = panel.SpeedButton1->isChecked() ? "SpeedButton1"
                             : !panel.SpeedButton2->isChecked() ? "SpeedButton2" : "SpeedButton3";
             return Step{Step::Press, ModeWalk, QString::fromLatin1(key)};
         }},
        {"the shovel picked up inside", ScreenInside,
         [&g] { return !g.InsideForm->shovel->isVisible(); }, [&g] { return g.BuildingForm->access; }, {1},
         "Загляни внутрь каменного дома",
         "В луче света что-то блестит. Вдруг пригодится?",
         "Выбери руку и возьми лопату",
         [] { return click(ModeTake, "shovel"); }, {ItemShovel}},
        {"the dog food taken from the cabinet", ScreenInside,
         [&st] { return st.GetdogFood != 0; }, [&g] { return g.BuildingForm->access; }, {1},
         "В каменном доме есть что обыскать",
         "Обыщи стол — ордер можно и потом выписать",
         "Выбери руку и обыщи стол",
         [] { return click(ModeTake, "cabinet"); }, {ItemDogFood}},
        {"the tablets mixed into the dog food", -1,
         [&st] { return st.surprize != 0; }, [=] { return has("PicTablets") && has("PicDogfood"); }, {3},
         "Загляни в свой кейс",
         "Пёс сам не уснёт. А снотворное у тебя с собой",
         "В кейсе возьми таблетки и положи их в банку с собачьей едой",
         [] { return Step{Step::Combine, ModeWalk, QStringLiteral("PicTablets"), QStringLiteral("PicDogfood")}; }},
        {"the dog fed and asleep", ScreenDog,
         [&g] { return g.DogForm->asleep->isVisible(); }, [&st] { return st.surprize != 0; }, {4},
         "Злой пёс во дворе не даёт пройти",
         "Голодный пёс — злой пёс. У тебя есть еда с сюрпризом",
         "Дай псу собачью еду из кейса",
         [] { return click(ItemDogFood, "dog"); }},
        {"the bottom third from the doghouse", ScreenDog,
         [=] { return found("mapd"); }, [&g] { return g.DogForm->asleep->isVisible(); }, {5},
         "Пока пёс спит, во дворе можно поискать",
         "Собачья будка — отличный тайник",
         "Выбери руку и обшарь собачью будку",
         [] { return click(ModeTake, "doghouse"); }},
        {"the pole dug out with the shovel", ScreenKipaut,
         [&g] { return !g.KipautForm->pole->isVisible(); }, [=] { return has("picShovel"); }, {2},
         "У деревянного дома стоит что-то очень крепкое",
         "Железный столб вкопан в землю. А лопата у тебя есть",
         "Выкопай столб лопатой из кейса",
         [] { return click(ItemShovel, "pole"); }, {ItemPole}},
        {"the boulder lifted with the pole: the top third", ScreenLake,
         [=, &st] { return st.boulderup != 0 || found("mapu"); }, [=] { return has("picPole"); }, {7},
         "Может, стоит вернуться к озеру?",
         "Под булыжником что-то есть. Столб — хороший рычаг",
         "Приподними булыжник столбом из кейса",
         [] { return click(ItemPole, "boulder"); }},
        {"the flight to the criminals", -1,
         [] { return false; }, [&chum] { return chum.isVisible() && chum.Panel1->isVisible(); }, {0, 6, 8},
         "Карта собрана целиком!",
         "Пора лететь за преступниками",
         "Нажми «ОТПРАВИТЬСЯ НА ПОИСКИ ПРЕСТУПНИКОВ»",
         [] { return Step{Step::Press, ModeWalk, QStringLiteral("Button1")}; }},
    };
    // clang-format on
}

// The table has static storage, so the span stays valid after the return.
std::span<const lim::HintPassage> hintPassages() { return passages; }

int lostStep(Game &g)
{
    const TChumodan &chum = dynamic_cast<const TChumodan &>(*g.Chumodan);
    // No row hands out the tablets, so their code goes in separately from the rows.
    return lim::lostRow(
        hintRows(g), ItemTablets, [&chum](int code) { return chum.holds(code); }, &TChumodan::codeOf);
}

bool sayIfLost(Game &g)
{
    // Row 0 is a real step, so only a negative number means that nothing is lost.
    if (lostStep(g) < 0) return false;
    g.platform.messages->info(QString::fromUtf8(lim::LostGameText));
    return true;
}

} // namespace ep1
