#pragma once
// The about box "О программе": a picture with an invitation to write under it,
// the game's greeting and story on the right, two small pictures and "Играть !"
// along the bottom. The three programs share the texts; each gives its own
// places, pictures and credit lines.

#include "windows/GameDialog.h"
#include <QImage>
#include <QRect>
#include <functional>

class QLabel;
class QPushButton;

namespace lim {

class AboutBox : public GameDialog {
    Q_OBJECT
public:
    struct Layout {
        QSize client;
        QRect Bevel2;          // frames the picture
        QRect Image1;          // the picture
        QRect StaticText9;     // invitation to write, with an address
        QRect Bevel1;          // frames the texts
        QPoint StaticText7;    // "ЛИМБАСТО"
        QPoint StaticText1;    // "Приветствует Вас !"
        QPoint StaticText2;    // first story line; the other three follow 24 px apart
        QPoint Label1;         // "Играйте на здоровье !"
        QRect StaticText8;     // credit line with author and date
        QPoint StaticText6;    // "доработано 16.02.2004"
        QRect Bevel3;          // frames the bottom row
        QPoint Image2, Image3; // the small pictures, 44 x 44
        QRect Button1;         // "Играть !"
        QString credit;        // text of StaticText8
        QString contact;       // text of StaticText9
        // Drawn when the box is built, after the program's first picture.
        std::function<QImage()> picture;      // Image1
        std::function<QImage()> smallPicture; // Image2 and Image3
    };

    explicit AboutBox(const Layout &layout, QWidget *parent = nullptr);

    // Made once the program's first picture is up (see StartupWork.h).
    QLabel *StaticText7 = nullptr, *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr,
           *StaticText4 = nullptr, *StaticText5 = nullptr;
    QLabel *Label1 = nullptr, *StaticText6 = nullptr, *StaticText8 = nullptr, *StaticText9 = nullptr;
    QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
    QPushButton *Button1 = nullptr; // "Играть !"

    void Button1Click() { accept(); }

protected:
    void FormShow() override;

private:
    void build(const Layout &layout);
};

} // namespace lim
