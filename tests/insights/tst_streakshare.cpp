/*
 * Checks the streak picture a user can share, from its figures and texts to the file and the
 * desktop actions. The functions of StreakShareCard are called directly, while ShareStreakModel
 * runs over a ShareRig whose fakes record what reaches the desktop. prepare() writes the picture
 * into the private folder under a name that carries the streak, and the menu's choices then act on
 * it. It has to be called first, as there is nothing to copy before it.
 */
#include "DayRig.h"
#include "FileModes.h"
#include "ShareStreakModel.h"
#include "StreakShareCard.h"
#include "TestMain.h"

#include "RecordingFileOpener.h"
#include "RecordingFileRevealer.h"
#include "RecordingPasteboard.h"
#include "ScriptedSavePanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The card and the expected zovozScore in values() are both worked out for this moment, so they
// can be compared for equality.
const QDateTime fridayEvening = DayRig::local(2026, 3, 20, 18);

// The share over day records and the recording fakes of the desktop.
struct ShareRig : DayRig
{
    // The pattern has to be opened before the share is built, because the services take the
    // dereferenced store and kept days.
    explicit ShareRig(const QString &pattern)
        : DayRig(fridayEvening)
    {
        openPattern(pattern);
        share = std::make_unique<ShareStreakModel>(ShareStreakModel::Services{
            *store, *kept, clock, home.paths(), pasteboard, opener, revealer, savePanel, [] { return 1.0; }});
    }

    RecordingPasteboard pasteboard;
    RecordingFileOpener opener;
    RecordingFileRevealer revealer;
    ScriptedSavePanel savePanel;
    // Declared last, so it is destroyed first, while the fakes handed to it still exist.
    std::unique_ptr<ShareStreakModel> share;
};

} // namespace

class TestStreakShare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shields");
        QTest::addColumn<QString>("aligned");
        QTest::addColumn<QString>("week");
        // Having no shields shows as the figure 0, not as an empty text.
        QTest::newRow("0") << 0 << u"0"_s << u"DAYS ALIGNED"_s << u"0/7"_s;
        QTest::newRow("1") << 1 << u"◆"_s << u"DAY ALIGNED"_s << u"1/7"_s;
        QTest::newRow("2") << 2 << u"◆◆"_s << u"DAYS ALIGNED"_s << u"2/7"_s;
        QTest::newRow("3") << 3 << u"◆◆◆"_s << u"DAYS ALIGNED"_s << u"3/7"_s;
        // Seven shields still draw three marks, the most a streak can hold.
        QTest::newRow("7") << 7 << u"◆◆◆"_s << u"DAYS ALIGNED"_s << u"7/7"_s;
    }
    void texts()
    {
        QFETCH(int, number);
        QTEST(StreakShareCard::shieldsText(number), "shields");
        QTEST(StreakShareCard::alignedText(number), "aligned");
        QTEST(StreakShareCard::weekText(number), "week");
        QCOMPARE(StreakShareCard::fileName(number), u"torvanel-streak-"_s + QString::number(number) + u".png"_s);
        QCOMPARE(StreakShareCard::zovozText(number), QString::number(number));
        QCOMPARE(StreakShareCard::zovozText(std::nullopt), u"—"_s);
    }

    // The card reads the streak, the best never below it, and the kept days of the last seven.
    void values()
    {
        // Eight days earn one shield, too few for two missed days, so the streak is the last five
        // and the best stays 8. The last seven days are ..KKKKK, five of them kept.
        ShareRig rig(u"KKKKKKKK..KKKKK"_s);
        const StreakShareCard::Values values = StreakShareCard::values(*rig.store, *rig.kept, rig.clock);
        QCOMPARE(values.streak, 5);
        QCOMPARE(values.best, 8);
        QCOMPARE(values.keptThisWeek, 5);
        QCOMPARE(values.date, fridayEvening.date());
        QCOMPARE(values.zovoz, rig.store->zovozScore(rig.store->today(), fridayEvening));
        // A run that is still going already counts as the best.
        ShareRig fresh(u"KKK"_s);
        QCOMPARE(StreakShareCard::values(*fresh.store, *fresh.kept, fresh.clock).best, 3);
    }

    // The same 1080 × 1350 picture at every text size, its type growing with it.
    void pictureSize()
    {
        // The fields are filled by position, so these numbers depend on their order in Values.
        const StreakShareCard::Values values{12, 30, 1, std::nullopt, 6, fridayEvening.date()};
        const QImage standard = StreakShareCard::draw(values, 1.0);
        const QImage larger = StreakShareCard::draw(values, 1.3);
        for (const QImage &picture : {standard, larger}) {
            QCOMPARE(picture.size(), QSize(1080, 1350));
            QCOMPARE(picture.devicePixelRatio(), 1.0);
        }
        // Both pictures have the same size, so a difference must lie in the pixels: the text scale
        // did reach the drawing.
        QVERIFY(standard != larger);
        // Both files stay beside the test program after the run, and the next run overwrites them.
        QVERIFY(standard.save(QCoreApplication::applicationDirPath() + u"/streakshare-standard.png"_s));
        QVERIFY(larger.save(QCoreApplication::applicationDirPath() + u"/streakshare-larger.png"_s));
    }

    // The picture goes into the user's private folder; sharing the same streak again replaces it, a longer streak
    // writes a second file.
    void privateFile()
    {
        // Two kept days with today still open give a streak of 2, the number in the file name.
        ShareRig rig(u"KK-"_s);
        QVERIFY(rig.share->prepare());
        const QString file = rig.share->file();
        const QString folder = QFileInfo(file).absolutePath();
        QCOMPARE(QFileInfo(file).fileName(), u"torvanel-streak-2.png"_s);
        QCOMPARE(folder, rig.home.paths().privateTemp());
        // The folder may lie under the system's temporary folder only if the test's own home was
        // made there.
        QVERIFY(!folder.startsWith(QDir::tempPath() + u'/') || folder.startsWith(rig.home.root()));
        QCOMPARE(modeOf(folder), mode_t(0700));
        // Only the bits of group and others must be clear; the owner's are not checked.
        QCOMPARE(modeOf(file) & 077, mode_t(0));
        QImageReader reader(file);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(1080, 1350));

        QFile::remove(file);
        // The unnamed QFile closes at the end of the statement and leaves an empty file. Reading a
        // full size afterwards shows that prepare() replaced it, and the listing shows that no
        // second file was left behind.
        QVERIFY(QFile(file).open(QIODevice::WriteOnly)); // an old file of that name
        QVERIFY(rig.share->prepare());
        QCOMPARE(QImageReader(file).size(), QSize(1080, 1350));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"torvanel-streak-2.png"_s});

        // A journal line keeps today, so the streak and the name move on to 3 while the picture
        // for 2 stays.
        rig.store->setJournal(false, u"Today too"_s);
        QVERIFY(rig.share->prepare());
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{u"torvanel-streak-2.png"_s, u"torvanel-streak-3.png"_s}));
    }

    // A link planted at the picture's name is replaced, never followed: what it pointed at stays untouched.
    void plantedLink()
    {
        ShareRig rig(u"K"_s);
        const QString folder = rig.home.paths().privateTemp();
        const QString elsewhere = rig.home.root() + u"/someone-elses"_s;
        {
            // The block closes the file, so its text is written out before prepare() runs.
            QFile target(elsewhere);
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("theirs");
        }
        const QString name = folder + u"/torvanel-streak-1.png"_s;
        QVERIFY(QFile::link(elsewhere, name));
        QVERIFY(rig.share->prepare());
        // The same name rules out that the link was merely avoided by writing the picture beside
        // it.
        QCOMPARE(rig.share->file(), name);
        QVERIFY(!QFileInfo(name).isSymLink());
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("theirs"));
    }

    // The menu's four choices reach the desktop's services with the picture.
    void choices()
    {
        ShareRig rig(u"KKKK"_s);
        rig.share->copyPicture(); // nothing written yet: nothing to copy
        QVERIFY(rig.pasteboard.pictures.isEmpty());
        QVERIFY(rig.share->prepare());
        const QString file = rig.share->file();

        rig.share->copyPicture();
        QCOMPARE(rig.pasteboard.pictures.size(), 1);
        QCOMPARE(rig.pasteboard.pictures.first().size(), QSize(1080, 1350));
        // The pasteboard gets the file's URL as well as the picture itself.
        QCOMPARE(rig.pasteboard.files, QList<QUrl>{QUrl::fromLocalFile(file)});

        rig.share->openWith();
        QCOMPARE(rig.opener.opened, QStringList{file});
        rig.share->showInFolder();
        QCOMPARE(rig.revealer.revealed, QStringList{file});

        // A cancelled panel has still been asked, so the proposed name, with the streak of 4, can
        // be checked before a copy is made.
        rig.savePanel.answer = std::nullopt; // cancelled
        rig.share->saveAs();
        QCOMPARE(rig.savePanel.requests.size(), 1);
        QCOMPARE(rig.savePanel.requests.first().proposedName, u"torvanel-streak-4.png"_s);
        QCOMPARE(rig.savePanel.requests.first().suffix, u"png"_s);
        const QString copy = rig.home.root() + u"/mine.png"_s;
        rig.savePanel.answer = copy;
        rig.share->saveAs();
        QCOMPARE(QImageReader(copy).size(), QSize(1080, 1350));
    }
};

// The card is drawn with type, and fonts in Qt need a GUI application, so the guiless main of the
// streak tests would not do here.
VQ_TEST_MAIN(TestStreakShare)
#include "tst_streakshare.moc"
