/*
 * Checks when Qt Quick should draw in software, and which graphics nodes count for that decision.
 * The decision is tested as a plain function of an environment and a list of nodes, so neither the
 * machine's variables nor its graphics card matter. The search for nodes is tested on a temporary
 * folder that takes the place of the device folder.
 */
#include "SceneGraphChoice.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSceneGraphChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void software_data()
    {
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<bool>("renderNode");
        QTest::addColumn<bool>("software");
        // The rows show an order of precedence: a backend chosen by the user comes first and rules
        // software out even without a render node, then Mesa's variable, then whether there is a
        // node at all. "0" and "false" count as not set.
        QTest::newRow("a graphics card") << QStringList() << true << false;
        QTest::newRow("no graphics card") << QStringList() << false << true;
        QTest::newRow("Mesa told to draw in software") << QStringList{u"LIBGL_ALWAYS_SOFTWARE=1"_s} << true << true;
        QTest::newRow("Mesa told not to") << QStringList{u"LIBGL_ALWAYS_SOFTWARE=0"_s} << true << false;
        QTest::newRow("Mesa told not to, in words") << QStringList{u"LIBGL_ALWAYS_SOFTWARE=false"_s} << true << false;
        QTest::newRow("the user chose OpenGL") << QStringList{u"QSG_RHI_BACKEND=opengl"_s} << false << false;
        QTest::newRow("the user chose a Qt Quick backend") << QStringList{u"QT_QUICK_BACKEND=rhi"_s} << false << false;
        QTest::newRow("a choice beats Mesa's setting")
            << QStringList{u"QSG_RHI_BACKEND=opengl"_s, u"LIBGL_ALWAYS_SOFTWARE=1"_s} << true << false;
    }
    void software()
    {
        QFETCH(QStringList, variables);
        QFETCH(bool, renderNode);
        QFETCH(bool, software);
        QProcessEnvironment environment;
        // Splits at the first equals sign: "QSG_RHI_BACKEND=opengl" gives the name and "opengl".
        // The second part runs to the end, so a value may contain the sign itself.
        for (const QString &variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        // The path is only handed over as text; no such device has to exist.
        const QStringList nodes = renderNode ? QStringList{u"/dev/dri/renderD128"_s} : QStringList();
        QCOMPARE(SceneGraphChoice::software(environment, nodes), software);
    }

    // Only render nodes the user may open count; the card's other nodes do not.
    void renderNodesAreTheOnesTheUserMayOpen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto make = [&](const QString &name, QFile::Permissions permissions) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.setPermissions(permissions));
        };
        make(u"renderD128"_s, QFile::ReadOwner | QFile::WriteOwner);
        // Has the same permissions as the render node, so it can only be left out because of its
        // name.
        make(u"card0"_s, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(SceneGraphChoice::renderNodes(dir.path()), QStringList{dir.filePath(u"renderD128"_s)});
        // A missing folder gives an empty list and no error, which then counts as having no
        // graphics card.
        QVERIFY(SceneGraphChoice::renderNodes(dir.filePath(u"missing"_s)).isEmpty());
    }
};

VQ_TEST_GUILESS_MAIN(TestSceneGraphChoice)
#include "tst_scenegraphchoice.moc"
