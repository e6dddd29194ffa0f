#include "FileDialogChoice.h"
#include "TestMain.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The open dialog's choices of kinds of file: one choice of them all first when the request names it, so a picture
// panel does not open filtered to its first kind.
class TestFileDialogFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filters_data()
    {
        QTest::addColumn<QString>("allKindsName");
        QTest::addColumn<QStringList>("mimeTypes");
        QTest::addColumn<QStringList>("filters");
        // Each kind on its own as the system's MIME database names it (in the session's language).
        const QString bmp = QMimeDatabase().mimeTypeForName(u"image/bmp"_s).filterString();
        const QString png = QMimeDatabase().mimeTypeForName(u"image/png"_s).filterString();
        QTest::newRow("pictures, all first") << u"Pictures"_s << QStringList{u"image/bmp"_s, u"image/png"_s}
                                             << QStringList{u"Pictures (*.bmp *.dib *.png)"_s, bmp, png};
        QTest::newRow("no name, one by one")
            << QString() << QStringList{u"image/bmp"_s, u"image/png"_s} << QStringList{bmp, png};
        QTest::newRow("one kind needs no choice of all")
            << u"Pictures"_s << QStringList{u"image/png"_s} << QStringList{png};
        QTest::newRow("a shared pattern once, an unknown kind left out")
            << u"Exports"_s << QStringList{u"image/png"_s, u"image/x-unknown-kind"_s, u"image/png"_s}
            << QStringList{u"Exports (*.png)"_s, png, png};
    }
    void filters()
    {
        QFETCH(QString, allKindsName);
        QFETCH(QStringList, mimeTypes);
        QFETCH(QStringList, filters);
        QCOMPARE(nameFilters(allKindsName, mimeTypes), filters);
    }
};

VQ_TEST_GUILESS_MAIN(TestFileDialogFilters)
#include "tst_filedialogfilters.moc"
