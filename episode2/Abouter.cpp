/*
 * Fills a layout table with control rectangles, two texts and two picture functions, and passes it
 * with the main window to the shared about box, which does the rest.
 */
#include "Abouter.h"

#include "MainUnit.h"

namespace ep2 {

namespace {
lim::AboutBox::Layout aboutLayout()
{
    lim::AboutBox::Layout l;
    l.client = {618, 360};
    l.Bevel2 = {4, 8, 225, 257};
    l.Image1 = {41, 24, 150, 199};
    l.StaticText9 = {6, 232, 221, 21};
    l.Bevel1 = {236, 8, 377, 257};
    l.StaticText7 = {366, 27};
    l.StaticText1 = {319, 64};
    l.StaticText2 = {248, 112};
    l.Label1 = {248, 208};
    l.StaticText8 = {396, 224, 202, 17};
    l.StaticText6 = {478, 240};
    l.Bevel3 = {4, 284, 609, 73};
    l.Image2 = {24, 298};
    l.Image3 = {552, 298};
    l.Button1 = {279, 308, 59, 25};
    l.credit = QStringLiteral("Brelloft, 2003. Часть вторая");
    l.contact = QStringLiteral("Пишите: brelloft@example.org");
    // Rendered when the function is called, not while the table is filled. The size is the same
    // 150 by 199 that Image1 is given above, so change the two together.
    l.picture = [] { return lim::renderSvg(QStringLiteral(":/ep2/dialogs/portrait.svg"), QSize(150, 199)); };
    l.smallPicture = [] { return lim::renderSvg(QStringLiteral(":/ep2/dialogs/cap.svg"), QSize(44, 44)); };
    return l;
}
} // namespace

Taboutbox::Taboutbox(Game &g) : lim::AboutBox(aboutLayout(), g.MainForm) {}

} // namespace ep2
