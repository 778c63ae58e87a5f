/*
 * Fills the shared about box with this episode's positions, texts and pictures; the derived class
 * adds no behaviour of its own, and its constructor hands the finished layout to the base.
 */
#include "AboUnit.h"

#include "scene/Art.h"

namespace ep3 {

namespace {

lim::AboutBox::Layout aboutLayout()
{
    lim::AboutBox::Layout l;
    l.client = {609, 349};
    l.Bevel2 = {4, 8, 225, 250};
    l.Image1 = {41, 18, 150, 205};
    l.StaticText9 = {6, 228, 221, 21};
    l.Bevel1 = {236, 8, 369, 250};
    l.StaticText7 = {362, 24};
    l.StaticText1 = {315, 60};
    l.StaticText2 = {246, 106};
    l.Label1 = {246, 202};
    l.StaticText8 = {392, 218, 202, 17};
    l.StaticText6 = {474, 234};
    l.Bevel3 = {4, 274, 601, 71};
    l.Image2 = {24, 287};
    l.Image3 = {541, 287};
    l.Button1 = {275, 297, 59, 25};
    l.credit = QStringLiteral("Brelloft, 2003. Часть третья");
    l.contact = QStringLiteral("Пишите: brelloft@example.org");
    // Both pictures are passed as functions, so each SVG is rendered when the box calls for it;
    // 150 by 205 matches the size of Image1 above.
    l.picture = [] { return lim::renderSvg(QStringLiteral(":/ep3/icons/aboutbig.svg"), QSize(150, 205)); };
    l.smallPicture = [] { return lim::renderSvg(QStringLiteral(":/ep3/icons/aboutsmall1.svg"), QSize(44, 44)); };
    return l;
}

} // namespace

Taboutbox::Taboutbox(QWidget *parent) : lim::AboutBox(aboutLayout(), parent) {}

} // namespace ep3
