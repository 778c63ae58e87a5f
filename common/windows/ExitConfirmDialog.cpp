/*
 * Asks whether to leave and turns the answer into a bool. The constructor sets up the bare window
 * and leaves its contents to build, through afterFirstPaint; confirm calls finishStartupWork
 * before it uses a button. The buttons end the dialog with accept or reject, and confirm compares
 * the result.
 */
#include "windows/ExitConfirmDialog.h"

#include "windows/StartupWork.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace lim {

ExitConfirmDialog::ExitConfirmDialog(const QString &question, std::function<QImage()> picture, QWidget *parent)
    : GameDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint, Place::Own)
{
    setObjectName(QStringLiteral("Tareyousure"));
    setWindowTitle(QStringLiteral("Выход из программы"));
    setFixedSize(309, 124);
    // The buttons' pictures come from the style's icon theme, which nothing of
    // the first picture needs.
    afterFirstPaint(*this, [this, question, picture] { build(question, picture); });
}

void ExitConfirmDialog::build(const QString &question, const std::function<QImage()> &picture)
{
    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // In the 309 x 124 window this gives a frame of 301 x 116, made first so that the later
    // children lie above it.
    bevel->setGeometry(rect().adjusted(4, 4, -4, -4));
    auto *icon = new QLabel(this);
    icon->setGeometry(17, 8, 44, 44);
    // `picture` must hold a function, since an empty std::function throws when called.
    icon->setPixmap(QPixmap::fromImage(picture()));
    auto *text = new QLabel(question, this);
    text->move(76, 30);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), QStringLiteral("&Нет"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(69, 70, 75, 25);
    yes = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton), QStringLiteral("&Да"), this);
    yes->setObjectName(QStringLiteral("yes"));
    yes->setGeometry(173, 70, 75, 25);
    yes->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
}

bool ExitConfirmDialog::confirm(const std::function<int(QDialog &)> &run)
{
    // Must come before setFocus, as `yes` is null until build has run.
    finishStartupWork(*this);
    yes->setFocus();
    // Any result but Accepted, Esc included, counts as staying.
    return run(*this) == QDialog::Accepted;
}

} // namespace lim
