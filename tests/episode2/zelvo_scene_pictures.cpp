// A scene that is left lets go of its scene-sized pictures, and has them again,
// pixel for pixel, when the hero comes back; what changed meanwhile stays.

#include "ZelvoFixture.h"

#include <QTest>

namespace {
// The scene's biggest picture: its background.
lim::ImageComponent *biggest(ep2::TSceneForm &scene)
{
    lim::ImageComponent *big = nullptr;
    for (const auto &c : scene.components())
        if (!big || c->picture().sizeInBytes() > big->picture().sizeInBytes()) big = c.get();
    return big;
}

void visit(Zelvo &z, int number)
{
    ep2::TSceneForm *s = z.game.scene(number);
    z.game.changeScene(s, {s->worm->left(), s->worm->top(), QStringLiteral("upleft")});
}
} // namespace

class TestScenePictures : public QObject {
    Q_OBJECT
private slots:
    void leftAndComeBack_data()
    {
        QTest::addColumn<int>("scene");
        for (int n = 0; n < ep2::SceneCount; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void leftAndComeBack()
    {
        QFETCH(int, scene);
        Zelvo z;
        visit(z, scene);
        lim::ImageComponent *bg = biggest(z.front());
        QVERIFY(bg);
        const QImage seen = bg->picture().copy();
        QVERIFY(seen.sizeInBytes() >= 256 * 1024);
        // Any other scene will do; the hero walks on.
        visit(z, scene == 0 ? 1 : 0);
        QVERIFY2(bg->picture().isNull(), "a scene out of sight keeps its picture");
        visit(z, scene);
        QCOMPARE(bg->picture(), seen);
    }

    // A picture a hidden scene is given (a restored game does that) is the one
    // shown on return, not the one the scene had before it was left.
    void changedWhileAway()
    {
        Zelvo z;
        visit(z, 1);
        lim::ImageComponent *bg = biggest(z.front());
        visit(z, 0);
        QImage other(bg->rect().size(), QImage::Format_RGB32);
        other.fill(Qt::blue);
        bg->setPicture(other);
        visit(z, 1);
        QCOMPARE(bg->picture(), other);
    }
};

QTEST_MAIN(TestScenePictures)
#include "zelvo_scene_pictures.moc"
