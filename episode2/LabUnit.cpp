#include "LabUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include "scene/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace ep2 {

namespace {

const char *const NoRoom = "Не влезешь!";
const char *const ShoutInGlass = "Ага, покричи в стаканчик";
const char *const ShoutInFlask = "Ага, покричи в колбу";
const char *const Stir = "Кислоту лучше мешать стеклянной палочкой";
const char *const MagneticStirrer = "Магнитная мешалка устроена не так";
const char *const SpoilOil = "Не порть нефть!";
const char *const NotIronTank = "Магнит не притягивается к баку. А ты-то думал, что бак железный!";

const HotspotAnswers background = {
    "LabScreen",
    "Ты находишься в заброшенной лаборатории. Наиболее выдающейся ее деталью является аппарат для перегонки",
    "\"1119-е правило поведения в лаборатории: НЕ ОРАТЬ !!!!\"",
    "Не трогай зря",
};

const HotspotAnswers ceiling = {
    "ceiling",
    "Потолок в ужасном состоянии",
    "Не кричи на потолок. Он ни в чём не виноват",
    "Не допрыгнешь!",
    "Может, сначала научиться ходить по стенам? Это как-то проще...",
    {},
    "До потолка можно подбросить всё, что угодно. Но нужно ли?",
};

const HotspotAnswers chromium = {
    "Chromium",
    "Раствор бихромата калия",
    "Ага, покричи в колбочку",
    "В принципе, ты мог бы насинтезировать триоксида хрома и чего-нибудь поджечь, но тебя ломает",
    NoRoom,
};

const HotspotAnswers nicl2 = {
    "NiCl2",
    "Концентрированный раствор хлорида никеля",
    ShoutInGlass,
    "А вдруг это не хлорид никеля, а юзанный хромпик?",
    NoRoom,
};

const HotspotAnswers brokenBeaker = {
    "BrokenBeaker",
    "Битый стакан с какой-то хренью. Типичный результат органического синтеза",
    ShoutInGlass,
    "Битый стакан тебе не нужен",
    NoRoom,
};

const HotspotAnswers brokenFlask = {
    "BrokenFlask",
    "Битая колба с какой-то хренью. Типичный результат органического синтеза",
    ShoutInFlask,
    "Битая колба тебе не нужна",
    NoRoom,
};

const HotspotAnswers copper = {
    "Copper",
    "Раствор сульфата меди",
    ShoutInFlask,
    "Ты ума не приложишь, зачем тебе нужен сульфат меди. Но ты знаешь, что железо туда лучше не опускать",
    NoRoom,
};

const HotspotAnswers hren = {
    "hren",
    "Лабораторная тряпка - жесточайшее химическое оружие",
    "Не о чем говорить с тряпкой!",
    "К лабораторной тряпке голыми руками лучше не прикасаться",
    // walk: a random refusal
};

const HotspotAnswers hcl = {
    "HCl",
    "Целая бадья соляной кислоты",
    "Ты не обладаешь достаточными вокальными данными для исполнения acid-композиций",
    "Нечего таскать с собой такую лохань, да ещё с агрессивным веществом!",
    nullptr, // a random refusal
    {
        {{ItemKnife, ItemScrewdriver, ItemBoatKey}, Stir},
        {{ItemMagnet, ItemRopMagnet}, MagneticStirrer},
        {{ItemScrew}, "Утонет, а вынуть нечем. Так и растворится"},
        {{ItemBeer}, "Наверное, в пиво лучше добавлять лимонной кислоты, а не соляной. Или ты пива в кислоту хотел налить? Тоже глупо"},
        {{ItemBeaker}, "Тебе незачем таскать с собой кислоту"},
        {{ItemCan}, "Ты, блин, органик хренов!"},
    },
    // the cellar key acts in code
};

const HotspotAnswers bak = {
    "bak",
    "Бак с нефтью",
    "Не о чем говорить с баком!",
    "Бак на ощупь жирный. Угадай, почему?",
    nullptr, // a random refusal
    {
        {{ItemRope, ItemSack, ItemBeer, ItemAnchor}, SpoilOil},
        {{ItemMagnet, ItemRopMagnet}, NotIronTank},
        {{ItemCan}, "Повторная перегонка тебе не нужна"},
    },
    // the cork and the hose act in code
};

const HotspotAnswers tubingAnswers = {
    "tubing",
    "Резиновый шланг",
    "Не о чем говорить со шлангом!",
    "Не забирай шланг - он здесь очень неплохо смотрится!",
    nullptr, // a random refusal
    {
        {{ItemKnife}, "Не стоит разрезать шланг"},
    },
};

const HotspotAnswers coolerAnswers = {
    "cooler",
    nullptr, // by the cooler's state
    "Холодильник весьма неразговорчив",
    nullptr, // mends it, or feels it
    nullptr, // walks to it
    // the screw, the screwdriver and the hose act in code
};

const HotspotAnswers canAnswers = {
    "Can",
    "Канистра - премник перегнанной жидкости",
    "Канистра весьма неразговорчива",
    nullptr, // taken once it holds fuel
    nullptr, // walks to it
};

const HotspotAnswers switchAnswers = {
    "switchoff",
    "Выключено",
    "Выключатель этой модели не распознаёт голосовые команды",
    nullptr, // starts the distillation
    nullptr, // a random refusal
};

// Cooler states (`cooler_x`).
enum {
    CasingBroken = 1,
    ScrewMissing = 2,
    ScrewLoose = 4,
    Ready = 8,
    Started = 9
};

QFrame *lowered(QWidget *parent, const QRect &r)
{
    auto *f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->setLineWidth(1);
    f->setGeometry(r);
    f->hide();
    return f;
}

QProgressBar *gauge(QFrame *frame, QSize size, int maximum, int value, const char *style)
{
    auto *g = new QProgressBar(frame);
    g->setOrientation(Qt::Vertical);
    g->setTextVisible(false);
    g->setRange(0, maximum);
    g->setValue(value);
    g->setGeometry(QRect(QPoint(1, 1), size));
    g->setStyleSheet(QString::fromLatin1(style));
    return g;
}

} // namespace

// Holds the main window while the still runs: no click, key or close from the
// player reaches it, while message boxes (windows of their own) still work.
class TLabForm::InputLock : public QObject {
public:
    explicit InputLock(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || w->window() != m_window) return false;
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            e->accept(); // taken here, so no menu shortcut fires
            return true;
        case QEvent::Close:
            if (!e->spontaneous()) return false;
            e->ignore();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

private:
    QWidget *m_window;
};

TLabForm::TLabForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenLab, QStringLiteral("В лаборатории"), parent), Timer1(g.platform.timers->create(130))
{
    // Pictures come when the scene is first shown, not at start-up.
    addBackground(QStringLiteral("LabScreen"), QString(), background);
    addHotspot(QRect(1, 2, 509, 71), ceiling);
    addHotspot(QRect(240, 124, 49, 69), chromium);
    cooler = &addHotspot(QRect(200, 196, 221, 131), coolerAnswers);
    cooler->setTransparent(true);
    tubing = &addHotspot(QRect(132, 206, 99, 43), tubingAnswers);
    tubing->setTransparent(true);
    tubing->hide();
    Can = &addHotspot(QRect(399, 266, 72, 65), canAnswers);
    Can->setTransparent(true);
    addHotspot(QRect(368, 131, 41, 62), brokenFlask);
    addHotspot(QRect(413, 128, 49, 65), copper);
    addHotspot(QRect(296, 160, 57, 33), hren);
    closedcork = &add(QStringLiteral("closedcork"), QRect(90, 181, 13, 7));
    closedcork->setTransparent(true);
    closedcork->setEnabled(false); // clicks reach the tank under it
    closedcork->hide();
    SwitchOn = &add(QStringLiteral("SwitchOn"), QRect(66, 299, 16, 24));
    SwitchOn->setTransparent(true);
    SwitchOn->hide();
    addHotspot(QRect(32, 176, 121, 121), bak);
    HCl = &addHotspot(QRect(134, 278, 40, 50), hcl);
    HCl->setTransparent(true);
    switchoff = &addHotspot(QRect(35, 296, 78, 33), switchAnswers);
    addHotspot(QRect(112, 144, 41, 49), brokenBeaker);
    addHotspot(QRect(64, 144, 43, 49), nicl2);
    addHero(284, 231);

    // The gauges and the notice are panels of their own, above every picture.
    Panel1 = lowered(this, QRect(7, 197, 27, 100));
    oil = gauge(Panel1, {25, 98}, 150, 150,
                "QProgressBar { background: black; border: none; }"
                "QProgressBar::chunk { background: rgb(151, 83, 0); }");
    Panel2 = lowered(this, QRect(472, 285, 19, 42));
    petrol = gauge(Panel2, {17, 40}, 100, 0,
                   "QProgressBar { background: black; border: 1px solid #2B2B2B; }"
                   "QProgressBar::chunk { background: silver; }");
    gonim = new QFrame(this);
    gonim->setObjectName(QStringLiteral("gonim"));
    gonim->setFrameStyle(QFrame::Panel | QFrame::Raised);
    gonim->setLineWidth(2);
    gonim->setGeometry(162, 160, 185, 41);
    gonim->setAutoFillBackground(true);
    QPalette warm = gonim->palette();
    warm.setColor(QPalette::Window, QColor(0xF2, 0xD3, 0x7A));
    warm.setColor(QPalette::WindowText, QColor(0x2B, 0x2B, 0x2B));
    gonim->setPalette(warm);
    auto *caption = new QLabel(QStringLiteral("Гоним..."), gonim);
    caption->setFont(lim::narrowFont(18, true));
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(gonim->contentsRect());
    gonim->hide();
    Timer1->onTick = [this] { Timer1Timer(); };

    // Walking onto these gets a random refusal.
    for (const char *name : {"hren", "HCl", "bak", "tubing", "switchoff"})
        act(QString::fromLatin1(name), ModeWalk, [this] { incorClick(); });

    act(QStringLiteral("cooler"), ModeLook, [this] {
        switch (state.cooler_x) {
        case ScrewMissing: say(QStringLiteral("Система охлаждения паров. В теплоотводном кожухе не хватает винта")); break;
        case ScrewLoose: say(QStringLiteral("Система охлаждения паров. Винт в теплоотводном кожухе не завинчен")); break;
        case Ready:
        case Started: say(QStringLiteral("Система охлаждения паров. Теплоотводный кожух ИСПРАВЕН!")); break;
        default: say(QStringLiteral("Система охлаждения паров. Теплоотводный кожух неисправен")); break;
        }
    });
    act(QStringLiteral("cooler"), ModeTake, [this] {
        if (state.cooler_x == CasingBroken)
            straightenCasing();
        else
            say(QStringLiteral("На ощупь - в точности система охлаждения паров"));
    });
    act(QStringLiteral("cooler"), ModeWalk, [this] { walkTo(220); });
    act(QStringLiteral("cooler"), ItemScrew, [this] {
        if (state.cooler_x == ScrewMissing)
            fitScrew();
        else
            incorClick();
    });
    act(QStringLiteral("cooler"), ItemScrewdriver, [this] {
        if (state.cooler_x == ScrewLoose)
            tightenScrew();
        else if (state.cooler_x == Ready)
            say(QStringLiteral("Это больше не требуется"));
        else
            incorClick();
    });
    act(QStringLiteral("cooler"), ItemTubing, [this] { fitHose(); });
    act(QStringLiteral("bak"), ItemTubing, [this] { fitHose(); });
    act(QStringLiteral("bak"), ItemCork, [this] { plugTank(); });
    act(QStringLiteral("Can"), ModeTake, [this] {
        if (state.have_petrol)
            takeCan();
        else
            say(QStringLiteral("Тебе не нужна пустая канистра"));
    });
    act(QStringLiteral("Can"), ModeWalk, [this] { walkTo(316); });
    act(QStringLiteral("switchoff"), ModeTake, [this] { switchOn(); });
    act(QStringLiteral("HCl"), ItemPodvalKey, [this] {
        if (state.key_rusty)
            cleanKey();
        else
            say(QStringLiteral("Хватит совать ключ в кислоту - совсем растворишь!"));
    });
}

TLabForm::~TLabForm() = default;

void TLabForm::showEvent(QShowEvent *e)
{
    TSceneForm::showEvent(e);
    if (m_drawn) return;
    m_drawn = true;
    auto picture = [this](const char *name) -> const QImage & { return game.Animation->picture(QString::fromLatin1(name)); };
    (*this)[QStringLiteral("LabScreen")].setPicture(picture("lab"));
    // A restore may already have given the cooler the picture of its state.
    if (cooler->picture().isNull()) cooler->setPicture(picture("cooler"));
    tubing->setPicture(picture("labTubing"));
    Can->setPicture(picture("labCan"));
    closedcork->setPicture(picture("labCork"));
    SwitchOn->setPicture(picture("labSwitchOn"));
    HCl->setPicture(picture("labHCl"));
}

void TLabForm::straightenCasing()
{
    cooler->setPicture(game.Animation->picture(QStringLiteral("colderhole")));
    correctAction({QStringLiteral("Ты поправляешь половинку теплоотводного кожуха")});
    state.cooler_x = ScrewMissing;
}

void TLabForm::fitScrew()
{
    cooler->setPicture(game.Animation->picture(QStringLiteral("colderbolt")));
    correctAction({QStringLiteral("Это удивительно, но винтик подошёл!")});
    game.Chumodan->item(QStringLiteral("picScrew")).hide();
    game.MainForm->TakeClick();
    state.cooler_x = ScrewLoose;
}

void TLabForm::tightenScrew()
{
    // The screwdriver stays in the hand.
    correctAction({QStringLiteral("Ты укрепляешь винт - теперь теплоотводный кожух исправен!")});
    state.cooler_x = Ready;
}

void TLabForm::plugTank()
{
    closedcork->show();
    correctAction({QStringLiteral("За неимением ничего лучшего, ты затыкаешь бак пробкой")});
    game.Chumodan->item(QStringLiteral("picCork")).hide();
    game.MainForm->TakeClick();
}

void TLabForm::fitHose()
{
    tubing->show();
    correctAction({QStringLiteral("За неимением ничего лучшего, ты соединяешь бак с холодильником резиновым шлангом")});
    game.Chumodan->item(QStringLiteral("picTubing")).hide();
    game.MainForm->TakeClick();
}

void TLabForm::switchOn()
{
    if (state.cooler_x == Started) {
        say(QStringLiteral("Тебе больше не нужно включать нагревательный элемент"));
        return;
    }
    if (state.cooler_x != Ready || !closedcork->isVisible() || !tubing->isVisible()) {
        say(QStringLiteral("Прибор ещё не готов к работе"));
        return;
    }
    switchoff->hide();
    SwitchOn->show();
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(QStringLiteral("Ты включаешь нагревательный элемент и запускаешь перегонку"));
    gonim->show();
    lockMainWindow(true);
    game.MainForm->idea->hide();
    Panel1->show();
    Panel2->show();
    Timer1->start();
    state.cooler_x = Started;
}

void TLabForm::Timer1Timer()
{
    // The bars ignore a value outside their range, so both stay within it.
    oil->setValue(oil->value() - 1);
    petrol->setValue(petrol->value() + 1);
    if (petrol->value() != petrol->maximum()) return;
    Timer1->stop();
    say(QStringLiteral("Перегонка завершена. Ты отключаешь нагревательный элемент"));
    Panel1->hide();
    Panel2->hide();
    gonim->hide();
    lockMainWindow(false);
    state.have_petrol = 1;
    SwitchOn->hide();
    switchoff->show();
}

void TLabForm::takeCan()
{
    handItem(*Can, QStringLiteral("Ты забираешь канистру с топливом"), QStringLiteral("picCan"), ItemCan);
}

void TLabForm::cleanKey()
{
    say(QStringLiteral("Ты погружаешь рабочую часть ключа в кислоту..."));
    correctAction({QStringLiteral("...и ржавчина растворяется - ключ готов к работе!")});
    auto &key = game.Chumodan->item(QStringLiteral("picPodvalKey"));
    key.setPicture(game.Chumodan->item(QStringLiteral("hiddenKey")).picture());
    state.key_rusty = 0; // the key stays in the hand
}

void TLabForm::lockMainWindow(bool locked)
{
    if (locked)
        m_lock = std::make_unique<InputLock>(game.MainForm);
    else
        m_lock.reset();
}

bool TLabForm::mainWindowLocked() const
{
    return m_lock != nullptr;
}

} // namespace ep2
