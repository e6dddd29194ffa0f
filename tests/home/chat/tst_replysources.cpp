/*
 * Checks how a reply is matched to the sources it quotes. Reply text is normalised, then compared
 * with a table of scripture passages and with library lines that a callback supplies, and each
 * source found becomes one tag. The tests flatten tags to text so that whole lists can be compared
 * at once. The last test counts calls of the callback to show that the result for a reply is kept.
 */
#include "ReplySources.h"
#include "TestMain.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// These must equal the addresses in the scripture table character for character, because tags are
// compared as text.
const QString arnold = u"https://www.gutenberg.org/ebooks/2388"_s;
const QString telang = u"https://sacred-texts.com/hin/sbe08/index.htm"_s;

// A tag as one line: "kind | label | url".
QStringList lines(const QList<ReplySources::Tag> &tags)
{
    // A tag without an address ends in an empty third part, which is why library() below ends with
    // the separator.
    QStringList out;
    for (const ReplySources::Tag &tag : tags)
        out.append(tag.kind + u" | "_s + tag.label + u" | "_s + tag.url.value_or(QUrl()).toString());
    return out;
}

QString scripture(const QString &label, const QString &url)
{
    return u"Belief · Hindu tradition | Bhagavad Gita "_s + label + u" | "_s + url;
}

QString library(const QString &author)
{
    return u"From the Torvanel library | "_s + author + u" | "_s;
}

} // namespace

class TestReplySources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalized_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normal");
        // An apostrophe becomes a space like other punctuation, so "One's" turns into the two
        // words "one s". Straight and curly apostrophes therefore give the same text.
        QTest::newRow("apostrophe and comma") << u"One's own duty, though"_s << u"one s own duty though"_s;
        QTest::newRow("curly apostrophe, line break") << u"ONE\u2019S\nown  duty"_s << u"one s own duty"_s;
        QTest::newRow("edges and runs") << u"  --Hello!!  world?? "_s << u"hello world"_s;
        QTest::newRow("digits and accents") << u"Verse 2.47: naïve café"_s << u"verse 2 47 naïve café"_s;
        // A filter that kept letters only would drop the virama or split the word there.
        QTest::newRow("marks of another script") << u"कर्म, योग"_s << u"कर्म योग"_s; // the virama is a mark
        QTest::newRow("nothing but signs") << u"?!, \u2014 ."_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void normalized()
    {
        QFETCH(QString, text);
        QFETCH(QString, normal);
        QCOMPARE(ReplySources::normalized(text), normal);
    }

    void tags_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("capitals, punctuation, curly apostrophes, line breaks")
            << u"As it says: \u201cOne\u2019s own duty, though defective,\nis better than another\u2019s duty well "
               u"performed.\u201d"_s
            << QStringList{scripture(u"3.35 · Kashinath Trimbak Telang, 1882"_s, telang)};
        // "Ones" stays one word while the passage has "one s", so the two differ and no tag is
        // given.
        QTest::newRow("a word joined differently")
            << u"Ones own duty though defective is better than anothers duty well performed"_s << QStringList();
        QTest::newRow("two translations of one verse, in the table's order")
            << u"Your business is with action alone. Let thy motive not the fruit which comes from them."_s
            << QStringList{scripture(u"2.47 · Edwin Arnold, 1885"_s, arnold),
                           scripture(u"2.47 · Kashinath Trimbak Telang, 1882"_s, telang)};
        // The quoted phrase may stop partway through a word of the reply: "seated" still matches,
        // so whole words are not required.
        QTest::newRow("a phrase ending inside a longer word")
            << u"Then Arjuna sank upon his chariot-seated cushions."_s
            << QStringList{scripture(u"1.47 · Edwin Arnold, 1885"_s, arnold)};
        QTest::newRow("the same passage twice gives one tag")
            << u"Better thine own work is, though done with fault. Better thine own work is though done with fault!"_s
            << QStringList{scripture(u"18.47 · Edwin Arnold, 1885"_s, arnold)};
        // "stay close to what hurts" counts 24 once the full stop is gone. The 23-character line
        // by the other author is contained in this reply too, yet gives no tag.
        QTest::newRow("a library line of 24 letters and spaces")
            << u"Remember: stay close to what hurts, gently."_s << QStringList{library(u"Mira Sol"_s)};
        QTest::newRow("a library line of 23 never matches") << u"You can stay close to what hurt."_s << QStringList();
        // Both lines normalise to 24 characters, so both match; the tags are merged by author.
        QTest::newRow("two lines of one author give one tag")
            << u"Rest is part of the work. And also: the work is part of rest, they say."_s
            << QStringList{library(u"Ada Linden"_s)};
        // The library line comes first in the reply, so the order of the tags does not follow the
        // order of the quotes.
        QTest::newRow("scripture before the library")
            << u"The work is part of rest; contaminated by the taint of helplessness."_s
            << QStringList{scripture(u"2.7 · Kashinath Trimbak Telang, 1882"_s, telang), library(u"Ada Linden"_s)};
        QTest::newRow("nothing known") << u"Let's make the first step small."_s << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
    }
    void tags()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, expected);
        // The callback stands in for the library; its second line is one character too short to
        // count.
        ReplySources sources([] {
            return QList<WisdomLine>{{u"Stay close to what hurts."_s, u"Mira Sol"_s},
                                     {u"Stay close to what hurt"_s, u"Short Line"_s},
                                     {u"Rest is part of the work."_s, u"Ada Linden"_s},
                                     {u"The work is part of rest."_s, u"Ada Linden"_s}};
        });
        QCOMPARE(lines(sources.tags(reply)), expected);
    }

    // A reply's tags are worked out once: asking again reads the library no more, for a reply with tags and for
    // one without.
    void keepsEachReplysTags()
    {
        // Declared before `sources`, whose callback refers to it, so that it outlives the
        // callback.
        int reads = 0;
        ReplySources sources([&reads] {
            ++reads;
            return QList<WisdomLine>{{u"Rest is part of the work, always."_s, u"Ada Linden"_s}};
        });
        const QString quoting = u"Rest is part of the work, always. Your business is with action alone."_s;
        const QList<ReplySources::Tag> first = sources.tags(quoting);
        // One tag comes from the library line and one from the scripture passage.
        QCOMPARE(first.size(), 2);
        QCOMPARE(reads, 1);
        QCOMPARE(sources.tags(quoting), first);
        QCOMPARE(reads, 1);
        QVERIFY(sources.tags(u"Nothing here."_s).isEmpty());
        QCOMPARE(reads, 2);
        // An empty result has to be remembered as well; if it were taken for "not worked out yet",
        // the library would be read again here.
        QVERIFY(sources.tags(u"Nothing here."_s).isEmpty());
        QCOMPARE(reads, 2);
        // Another spelling is another reply.
        QCOMPARE(sources.tags(quoting + u' ').size(), 2);
        // The added space would vanish in normalising, so results are kept under the reply as
        // written.
        QCOMPARE(reads, 3);
    }
};

VQ_TEST_GUILESS_MAIN(TestReplySources)
#include "tst_replysources.moc"
