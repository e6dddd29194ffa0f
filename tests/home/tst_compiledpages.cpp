/*
 * Checks that a CompiledPages object made from QML keeps one ready QQmlComponent per distinct
 * address. The test writes two small QML files, hands their addresses to keep(), one of them
 * twice, and then inspects the components found among the object's children.
 */
#include "CompiledPages.h"
#include "QmlHarness.h"
#include "TestMain.h"

#include <QFile>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each page's view is compiled once, as it is first kept, and held ready for every later build of the page; an empty
// address compiles nothing.
class TstCompiledPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsEachViewCompiledOnce()
    {
        // Declared before the harness, so the folder and its files are removed only after the
        // harness is gone.
        QTemporaryDir folder;
        QStringList paths;
        // The names are in alphabetical order, which the comparison with the sorted list at the
        // end relies on.
        for (const QString &name : {u"First.qml"_s, u"Second.qml"_s}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("import QtQuick\nItem {}\n");
            paths.append(file.fileName());
        }
        QmlHarness harness;
        auto *pages = qobject_cast<CompiledPages *>(harness.loadText("import VellmoraQuibra.Home\nCompiledPages {}\n"));
        QVERIFY2(pages, qPrintable(harness.warningText()));
        pages->keep(QUrl());
        QVERIFY(pages->findChildren<QQmlComponent *>().isEmpty());

        pages->keep(QUrl::fromLocalFile(paths.at(0)));
        pages->keep(QUrl::fromLocalFile(paths.at(1)));
        pages->keep(QUrl::fromLocalFile(paths.at(0)));
        const QList<QQmlComponent *> kept = pages->findChildren<QQmlComponent *>();
        QCOMPARE(kept.size(), 2);
        QStringList compiled;
        for (const QQmlComponent *view : kept) {
            // Ready is expected at once, with no waiting for the event loop.
            QCOMPARE(view->status(), QQmlComponent::Ready);
            compiled.append(view->url().toLocalFile());
        }
        // Sorting makes the check independent of the order in which findChildren returns the
        // components.
        compiled.sort();
        QCOMPARE(compiled, paths);
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TstCompiledPages)
#include "tst_compiledpages.moc"
