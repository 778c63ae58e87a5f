#include "TrashCanUnit.h"

namespace ep2 {

TTrashCanForm::TTrashCanForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenTrash, QStringLiteral("На мусорке"), parent)
{
}

} // namespace ep2
