/*
 * Draws known text into pictures, lets TextReader read them back and checks words, boxes, order
 * and threading, then tests two placement functions with no picture at all. render paints the
 * lines and notes where each one stands, read delivers ScreenLines through a coroutine, and
 * verifyRead matches the two lists by edit distance. One reader, made before the first test, is
 * shared; the engine-count test builds its own because engines, once started, stay. The nearest
 * and snapToText tests use hand-made lines whose box centres are easy to work out.
 */
#include "SnapToText.h"
#include "TestMain.h"
#include "TextReader.h"

#include <QCoroTask>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QTest>

namespace {

struct Written
{
    QString text;
    QRect box;
};

// A small picture of text lines in DejaVu Sans, with where each line stands.
QImage render(QSize size, QColor background, QColor ink, const QStringList &lines, int pixelSize,
              QList<Written> *written, QPoint origin = QPoint(16, 12), QImage *onto = nullptr)
{
    // The copy shares its pixels with *onto until the painter opens on it, which detaches it. The
    // picture passed in stays unchanged, so a caller adding a panel has to assign the result back.
    QImage image = onto ? *onto : QImage(size, QImage::Format_RGB32);
    if (!onto)
        image.fill(background);
    QPainter painter(&image);
    // The panel starts 12 left of and 10 above the text, and size is here the panel's size, not
    // the picture's: origin (300, 40) with size 270 by 90 fills from (288, 30), and what passes
    // the picture's edge is clipped.
    if (onto)
        painter.fillRect(QRect(origin - QPoint(12, 10), size), background);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetrics metrics(font);
    int y = origin.y();
    for (const QString &line : lines) {
        // drawText takes the baseline, while y is the line's top; adding the ascent makes the
        // drawn text fall inside the box noted next.
        painter.drawText(origin.x(), y + metrics.ascent(), line);
        written->append({line, QRect(origin.x(), y, metrics.horizontalAdvance(line), metrics.height())});
        y += metrics.height() + pixelSize / 2;
    }
    return image;
}

// Levenshtein distance: the fewest single-character insertions, deletions and replacements that
// turn a into b, kept in two rows instead of a full table. Case and spaces count. "File" to "Fi1e"
// is 1; with an empty a the main loop does not run and the result is b's length.
int editDistance(const QString &a, const QString &b)
{
    QList<int> previous(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        QList<int> current(b.size() + 1);
        current[0] = i;
        // Takes the cheapest of three ways to get here: drop a's character, add b's, or pair the
        // two, which costs 1 only if they differ.
        for (int j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        previous = current;
    }
    return previous[b.size()];
}

// Every written line is read, within a few wrong characters, with a box around where it was drawn.
void verifyRead(const QList<ScreenLine> &read, const QList<Written> &written)
{
    // Each written line takes the read line with the smallest distance, the first one on a tie.
    // Surplus read lines go unnoticed here, so tests that care compare the counts as well. A
    // failing QVERIFY2 normally returns from this helper only; the caller carries on.
    for (const Written &w : written) {
        const ScreenLine *best = nullptr;
        for (const ScreenLine &line : read) {
            if (!best || editDistance(line.text, w.text) < editDistance(best->text, w.text))
                best = &line;
        }
        QVERIFY2(best, qPrintable(QStringLiteral("nothing read for ") + w.text));
        // One wrong character is always allowed, more for longer text: the 22 characters of
        // "Quarterly report draft" allow 2, the 17 of "Open recent files" allow 1.
        QVERIFY2(editDistance(best->text, w.text) <= std::max(1, int(w.text.size()) / 10),
                 qPrintable(QStringLiteral("read \"%1\" for \"%2\"").arg(best->text, w.text)));
        QVERIFY2(w.box.adjusted(-4, -4, 4, 4).contains(best->box.toAlignedRect()),
                 qPrintable(QStringLiteral("box of \"%1\" off its place").arg(w.text)));
        QVERIFY2(best->box.toAlignedRect().intersected(w.box).width() > w.box.width() * 8 / 10,
                 qPrintable(QStringLiteral("box of \"%1\" too narrow").arg(w.text)));
    }
}

ScreenLine lineAt(const QString &text, double x, double y, double w, double h)
{
    return ScreenLine{text, QRectF(x, y, w, h)};
}

} // namespace

class TextReaderTest : public QObject
{
    Q_OBJECT

private:
    // Made in initTestCase and owned by the test object as its child. Several reading tests share
    // it, so they must not rely on how many engines it has already started.
    TextReader *m_reader = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // Two engines keep the suite light on small machines and still read in parallel.
        m_reader = new TextReader(2, TextReader::findTessdata(), this);
        m_reader->warmUp();
        QVERIFY2(!TextReader::findTessdata().isEmpty(), "English recognition data is installed");
    }

    void readsLightAndDarkText_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("dark on white") << QColor(Qt::white) << QColor(0x1d, 0x1d, 0x1f) << 14;
        QTest::newRow("light on dark grey") << QColor(0x1e, 0x1f, 0x22) << QColor(0xdf, 0xe1, 0xe5) << 14;
        QTest::newRow("white on blue button colour") << QColor(0x00, 0x6a, 0xd6) << QColor(Qt::white) << 13;
        QTest::newRow("grey on light panel") << QColor(0xf2, 0xf2, 0xf5) << QColor(0x6e, 0x6e, 0x73) << 12;
        QTest::newRow("small text") << QColor(Qt::white) << QColor(Qt::black) << 9;
    }

    void readsLightAndDarkText()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, ink);
        QFETCH(int, pixelSize);
        QList<Written> written;
        const QImage picture =
            render(QSize(420, 110), background, ink,
                   {QStringLiteral("Quarterly report draft"), QStringLiteral("Send it before Friday"),
                    QStringLiteral("Balance 2,480 at 14:32")},
                   pixelSize, &written);
        const QList<ScreenLine> read = QCoro::waitFor(m_reader->read(picture));
        verifyRead(read, written);
        // Reported top to bottom, the first line with y near its drawn top.
        QCOMPARE(read.size(), written.size());
        // The count compared just before rules out split or surplus lines, which verifyRead lets
        // pass; the strict comparison then demands that the tops increase.
        for (qsizetype i = 1; i < read.size(); ++i)
            QVERIFY(read[i].box.top() > read[i - 1].box.top());
    }

    void readsDarkAndLightPanelsOfOnePicture()
    {
        QList<Written> written;
        QImage picture(560, 90, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The result replaces the picture, so the second call paints beside the first panel: that
        // one covers x from 2 to 271, the next starts at 288. One picture thus holds dark and
        // light text, and written collects the lines of both.
        picture = render(QSize(270, 90), Qt::white, Qt::black, {QStringLiteral("Open recent files")}, 14, &written,
                         QPoint(14, 14), &picture);
        picture = render(QSize(270, 90), QColor(0x2b, 0x2d, 0x30), QColor(0xe0, 0xe0, 0xe0),
                         {QStringLiteral("Archive message")}, 14, &written, QPoint(300, 40), &picture);
        verifyRead(QCoro::waitFor(m_reader->read(picture)), written);
    }

    void pictureWithoutTextGivesNoLines()
    {
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(QColor(0xf2, 0xf2, 0xf5));
        QPainter painter(&picture);
        painter.fillRect(20, 20, 120, 60, QColor(0x00, 0x6a, 0xd6)); // a plain button without a label
        painter.fillRect(0, 150, 300, 1, Qt::gray);                  // a separator
        painter.end();
        QVERIFY(QCoro::waitFor(m_reader->read(picture)).isEmpty());
        // A null image counts as a picture without text: an empty list, not an error.
        QVERIFY(QCoro::waitFor(m_reader->read(QImage())).isEmpty());
    }

    void readingRunsOffTheCallingThread()
    {
        QList<Written> written;
        const QImage picture = render(
            QSize(900, 420), Qt::white, Qt::black,
            QStringList(14, QStringLiteral("Meeting notes from Tuesday with changes to the budget")), 14, &written);
        QThread *const gui = QThread::currentThread();
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(1);
        QThread *resumedOn = nullptr;
        QList<ScreenLine> read;
        bool done = false;
        // The lambda is kept in a variable because the coroutine reaches its captures through the
        // closure object; called on a temporary, they would be gone when it resumes.
        auto reading = [&]() -> QCoro::Task<> {
            read = co_await m_reader->read(picture);
            resumedOn = QThread::currentThread();
            done = true;
        };
        auto task = reading();
        QVERIFY(!done); // the call returned before the reading was done
        // Polls while running the event loop, which the coroutine needs to resume; a blocking wait
        // would never see done become true.
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        QCOMPARE(resumedOn, gui);
        // The event loop kept turning while the engines worked.
        QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
        // Only the count is compared: the fourteen texts are equal, so verifyRead would pick one
        // read line for all of them, and its box fits just one place.
        QCOMPARE(read.size(), written.size());
    }

    // An idle reader holds one engine; a reading of several lines adds engines up to one per line, never more than
    // the reader's most, and they stay for the next reading.
    void enginesGrowWithTheLinesToRead_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("engines");
        QTest::newRow("one line keeps the one engine") << 1 << 1;
        QTest::newRow("two lines, two engines") << 2 << 2;
        QTest::newRow("six lines stop at the most") << 6 << 3;
    }

    void enginesGrowWithTheLinesToRead()
    {
        QFETCH(int, lineCount);
        QFETCH(int, engines);
        TextReader reader(3, TextReader::findTessdata());
        reader.warmUp();
        QVERIFY(reader.waitUntilWarm());
        QCOMPARE(reader.startedEngines(), 1);

        QList<Written> written;
        const QStringList lines = QStringList{QStringLiteral("Meeting notes from Tuesday"),
                                              QStringLiteral("Budget draft for spring"),
                                              QStringLiteral("Send the invoice today"),
                                              QStringLiteral("Open recent files"),
                                              QStringLiteral("Archive old messages"),
                                              QStringLiteral("Quarterly report ready")}
                                      .mid(0, lineCount);
        const QImage picture = render(QSize(420, 40 + 30 * lineCount), Qt::white, Qt::black, lines, 14, &written);
        const QList<ScreenLine> read = QCoro::waitFor(reader.read(picture));
        QCOMPARE(read.size(), written.size());
        verifyRead(read, written);
        QCOMPARE(reader.startedEngines(), engines);
        QCOMPARE(QCoro::waitFor(reader.read(picture)).size(), written.size());
        QCOMPARE(reader.startedEngines(), engines);
    }

    void nearestOrdersByDistanceOfTheBoxCentre_data()
    {
        QTest::addColumn<QList<ScreenLine>>("lines");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QStringList>("order");
        // Centres (450, 10), (50, 10) and (200, 10) lie 400, 0 and 150 from the point (50, 10).
        // The given order follows neither distance nor position, so returning the input unsorted
        // fails.
        const QList<ScreenLine> row = {lineAt(QStringLiteral("far"), 400, 0, 100, 20),
                                       lineAt(QStringLiteral("near"), 0, 0, 100, 20),
                                       lineAt(QStringLiteral("middle"), 150, 0, 100, 20)};
        QTest::newRow("by distance") << row << QPointF(50, 10)
                                     << QStringList{QStringLiteral("near"), QStringLiteral("middle"),
                                                    QStringLiteral("far")};
        // Centres at (50, 10) and (50, 50): the point (50, 30) lies midway; the first given stays first.
        const QList<ScreenLine> tie = {lineAt(QStringLiteral("upper"), 0, 0, 100, 20),
                                       lineAt(QStringLiteral("lower"), 0, 40, 100, 20),
                                       lineAt(QStringLiteral("away"), 500, 500, 10, 10)};
        QTest::newRow("ties keep their order")
            << tie << QPointF(50, 30)
            << QStringList{QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("away")};
        QList<ScreenLine> reversed = tie;
        std::swap(reversed[0], reversed[1]);
        QTest::newRow("ties keep their order, reversed")
            << reversed << QPointF(50, 30)
            << QStringList{QStringLiteral("lower"), QStringLiteral("upper"), QStringLiteral("away")};
        // A long line whose edge is near but whose centre is far loses to a short line nearby.
        const QList<ScreenLine> centres = {lineAt(QStringLiteral("long"), 0, 0, 1000, 20),
                                           lineAt(QStringLiteral("short"), 200, 60, 40, 20)};
        // The centre of "long" is (500, 10), 490 away from (10, 10) although the point lies inside
        // its box; the centre of "short" is (220, 70), about 218 away.
        QTest::newRow("centre, not edge")
            << centres << QPointF(10, 10) << QStringList{QStringLiteral("short"), QStringLiteral("long")};
        QTest::newRow("no lines") << QList<ScreenLine>{} << QPointF(1, 1) << QStringList{};
    }

    void nearestOrdersByDistanceOfTheBoxCentre()
    {
        QFETCH(QList<ScreenLine>, lines);
        QFETCH(QPointF, point);
        QFETCH(QStringList, order);
        QStringList texts;
        for (const ScreenLine &l : TextReader::nearest(lines, point))
            texts << l.text;
        QCOMPARE(texts, order);
    }

    void snapToText_data()
    {
        QTest::addColumn<QList<ScreenLine>>("lines");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPointF>("snapped");
        // Centres: "Save As" (100, 110), "File" (300, 110), "Saved drafts" (100, 200), "Far save" (100, 270).
        const QList<ScreenLine> lines = {lineAt(QStringLiteral("Save As"), 50, 100, 100, 20),
                                         lineAt(QStringLiteral("File"), 280, 100, 40, 20),
                                         lineAt(QStringLiteral("Saved drafts"), 40, 190, 120, 20),
                                         lineAt(QStringLiteral("Far save"), 60, 260, 80, 20)};
        // The label is matched trimmed, without regard to case and anywhere in the text. From
        // (100, 150) "Save As" is 40 away, "Saved drafts" 50 and "Far save" 120.
        QTest::newRow("label anywhere, any case")
            << lines << QPointF(100, 150) << QStringLiteral("  SAVE ") << QPointF(100, 110);
        QTest::newRow("nearest of several matches")
            << lines << QPointF(100, 190) << QStringLiteral("save") << QPointF(100, 200);
        // (100, 110) → (100, 270) is exactly 160: too far; "Save As" is nearer anyway, so move the point below.
        QTest::newRow("a match exactly 160 away does not count")
            << QList<ScreenLine>{lines[3]} << QPointF(100, 110) << QStringLiteral("far") << QPointF(100, 110);
        QTest::newRow("a match just within 160 counts")
            << QList<ScreenLine>{lines[3]} << QPointF(100, 110.5) << QStringLiteral("far") << QPointF(100, 270);
        const QList<ScreenLine> twins = {lineAt(QStringLiteral("Open"), 0, 0, 20, 20),
                                         lineAt(QStringLiteral("Open"), 80, 0, 20, 20)};
        QTest::newRow("equal distance: first reported wins")
            << twins << QPointF(50, 10) << QStringLiteral("open") << QPointF(10, 10);
        // Without a match the label is dropped and the box around the point decides. "File" spans
        // 280 to 320 by 100 to 120; (285, 95) is 5 above it, yet the result is its centre.
        QTest::newRow("no match falls back to the box")
            << lines << QPointF(285, 95) << QStringLiteral("zebra") << QPointF(300, 110);
        QTest::newRow("blank label: inside the grown box")
            << lines << QPointF(268, 88) << QStringLiteral("   ") << QPointF(300, 110);
        QTest::newRow("grown box: left and top edges inside")
            << lines << QPointF(268, 88) << QString() << QPointF(300, 110);
        // The box is grown by 12 on each side: for "File" 268 to 332 by 88 to 132. The left and
        // top edges belong to it, the right and bottom ones do not, and outside it the point comes
        // back unchanged.
        QTest::newRow("grown box: right edge outside") << lines << QPointF(332, 110) << QString() << QPointF(332, 110);
        QTest::newRow("grown box: bottom edge outside") << lines << QPointF(300, 132) << QString() << QPointF(300, 132);
        QTest::newRow("just below a line") << lines << QPointF(100, 123) << QString() << QPointF(100, 110);
        QTest::newRow("no lines") << QList<ScreenLine>{} << QPointF(7, 8) << QStringLiteral("save") << QPointF(7, 8);
    }

    void snapToText()
    {
        QFETCH(QList<ScreenLine>, lines);
        QFETCH(QPointF, point);
        QFETCH(QString, label);
        QFETCH(QPointF, snapped);
        // The leading :: is needed because the test slot of the same name would hide the function.
        QCOMPARE(::snapToText(point, label, lines), snapped);
    }
};

VQ_TEST_MAIN(TextReaderTest)
#include "tst_textreader.moc"
