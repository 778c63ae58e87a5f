/*
 * Fills the shared about box with this episode's layout, texts and pictures, and stops the game's
 * walks each time the box is shown.
 */
#include "AboUnit.h"

#include "AnimUnit.h"

namespace ep1 {

namespace {
lim::AboutBox::Layout aboutLayout(const TAnimation &pictures)
{
    lim::AboutBox::Layout l;
    l.client = {609, 349};
    l.Bevel2 = {0, 0, 225, 257};
    l.Image1 = {37, 24, 150, 199};
    l.StaticText9 = {2, 232, 221, 21};
    l.Bevel1 = {232, 0, 377, 257};
    l.StaticText7 = {362, 19};
    l.StaticText1 = {315, 56};
    l.StaticText2 = {244, 96};
    l.Label1 = {244, 192};
    l.StaticText8 = {392, 216, 210, 17};
    l.StaticText6 = {474, 232};
    l.Bevel3 = {0, 276, 609, 73};
    l.Image2 = {20, 290};
    l.Image3 = {548, 290};
    l.Button1 = {275, 300, 59, 25};
    l.credit = QStringLiteral("Brelloft, 18.05.2003");
    l.contact = QStringLiteral("Напишите автору, что вы нашли!");
    // Both lambdas hold a reference to the picture store, not a copy, so the store must outlive
    // every call to them; nothing is fetched until then.
    l.picture = [&pictures] { return pictures.picture(QStringLiteral("portrait")); };
    l.smallPicture = [&pictures] { return pictures.picture(QStringLiteral("cap")); };
    return l;
}
} // namespace

// Animation is dereferenced here, so it must exist before this box is made.
Taboutbox::Taboutbox(Game &g) : lim::AboutBox(aboutLayout(*g.Animation), nullptr), game(g) {}

void Taboutbox::FormShow()
{
    lim::AboutBox::FormShow();
    game.stopWalks();
}

} // namespace ep1
