/*
 * Checks how MemoryImport turns an assistant's answer into a list of facts, and how the store
 * keeps and forgets them. The table-driven tests pass sample files or short hand-made answers to
 * facts() and compare the exact list that comes back. The samples are read from the folder named
 * by the IMPORT_FIXTURES environment variable, so it must be set before the run. The last test
 * takes facts on into a ChatRig store and reads the profile back from disk.
 */
#include "ChatFixture.h"
#include "MemoryImport.h"
#include "TestMain.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty string when the file can't be opened; fixtures() tests for that first, so a wrong
// folder is reported by file name and not as a mismatch of facts.
QString fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("IMPORT_FIXTURES") + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString lines(const QStringList &list)
{
    return list.join(u'\n');
}

} // namespace

class TestMemoryImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sources()
    {
        // The order counts as well as the ids: the checks below and the view's tests pick apps by
        // position, such as 1 for claude.
        QStringList ids;
        for (const MemoryImport::App &app : MemoryImport::apps()) {
            ids.append(app.id);
            QCOMPARE(app.url.scheme(), u"https"_s);
            QVERIFY(app.url.isValid());
        }
        QCOMPARE(ids, (QStringList{u"chatgpt"_s, u"claude"_s, u"gemini"_s, u"grok"_s, u"perplexity"_s, u"copilot"_s,
                                   u"meta"_s}));
        QCOMPARE(MemoryImport::apps().at(1).url.path(), u"/new"_s);
        QCOMPARE(MemoryImport::apps().at(2).url.path(), u"/app"_s);
        QCOMPARE(MemoryImport::apps().at(6).name, u"Meta AI"_s);
        const QByteArray question = MemoryImport::question().toUtf8();
        // Counted in UTF-8 bytes, so new wording of another length has to change this number too.
        QCOMPARE(question.size(), 456);
        QVERIFY(question.contains("each starting with \"- \". Leave out"));
        QVERIFY(!question.contains('\n'));
    }

    // What each assistant's usual answer gives, the same with CR LF line ends.
    void fixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("headings, bold labels, numbered items, chatter, a repeat")
            << u"chatgpt.md"_s
            << QStringList{u"Name: Sam"_s,
                           u"You work as a nurse on night shifts."_s,
                           u"You have a sister, Ana, who lives in Porto."_s,
                           u"You prefer short, direct answers."_s,
                           u"Run a half marathon in the spring."_s,
                           u"Sleep before midnight on weekdays."_s};
        QTest::newRow("bullets, inline marks, labels, numbers that are no markers")
            << u"claude.md"_s
            << QStringList{u"Teaches maths at a secondary school"_s, u"Is writing a textbook on geometry"_s,
                           u"Has two daughters"_s, u"Walks the dog every morning at 6:30"_s,
                           u"1.5 litres of water a day is the target, she said."_s};
        // The long fact is 12 characters repeated 25 times, 300 in all, cut at 220: 18 whole
        // repeats make 216, then come "lore" and the ellipsis.
        QTest::newRow("fences, every marker, a long fact, a glued hyphen")
            << u"gemini.md"_s
            << QStringList{u"Lives in Lisbon with a partner"_s,
                           u"Is learning to play the cello"_s,
                           u"Drinks no coffee after noon"_s,
                           u"Volunteers at a food bank"_s,
                           u"Reads before bed"_s,
                           u"Uses a *single* asterisk sometimes"_s,
                           u"lorem ipsum "_s.repeated(25).left(220).trimmed() + u"\u2026"_s,
                           u"-Glued hyphen is not a list item, so this plain line stays."_s};
    }
    void fixtures()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        const QString answer = fixture(file);
        QVERIFY2(!answer.isEmpty(), qPrintable(file));
        QCOMPARE(MemoryImport::facts(answer), expected);
        QString crlf = answer;
        crlf.replace(u"\n"_s, u"\r\n"_s);
        QCOMPARE(MemoryImport::facts(crlf), expected);
    }

    void edges_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("blank lines") << u"\n \t\r\n\u2028\u00a0\n"_s << QStringList{};
        QTest::newRow("five characters dropped, six kept")
            << lines({u"- abcde"_s, u"- abcdef"_s}) << QStringList{u"abcdef"_s};
        // A waving hand with a skin tone is one character of four UTF-16 units.
        const QString wave = u"\U0001F44B\U0001F3FD"_s;
        // Five waves are 20 UTF-16 units and six are 24, so a minimum of six units would let both
        // lines through; counted as seen, only the second passes.
        QTest::newRow("characters are counted as seen")
            << lines({u"- "_s + wave.repeated(5), u"- "_s + wave.repeated(6)}) << QStringList{wave.repeated(6)};
        QTest::newRow("a short plain line is a label, behind a hyphen a fact")
            << lines({u"Likes cycling"_s, u"- Likes cycling"_s}) << QStringList{u"Likes cycling"_s};
        // Chatter is matched whatever its case, and Surfing shows that sharing the first three
        // letters is not enough.
        QTest::newRow("chatter on a plain line, kept behind a marker")
            << lines({u"SURELY you know this about me already, right."_s, u"- Let me know when it rains, always."_s,
                      u"Surfing on Sundays, mostly in summer."_s})
            << QStringList{u"Let me know when it rains, always."_s, u"Surfing on Sundays, mostly in summer."_s};
        QTest::newRow("a bold label with more words stays, without the marks")
            << u"- **Family:** two brothers and a sister"_s << QStringList{u"Family: two brothers and a sister"_s};
        // The first line has 30 characters and goes as a heading; the second has 53 and stays,
        // colon and all.
        QTest::newRow("labels ending in a colon, short and long")
            << lines({u"- Things I know about your work:"_s,
                      u"- These are the things I know about your work and home:"_s})
            << QStringList{u"These are the things I know about your work and home:"_s};
        // Without the space the number stays as part of the text. A tab is white space enough, so
        // "3)" is taken off.
        QTest::newRow("a marker needs white space after it")
            << lines({u"1.Reads a lot, mostly novels."_s, u"3)\tRuns, mostly at night."_s})
            << QStringList{u"1.Reads a lot, mostly novels."_s, u"Runs, mostly at night."_s};
        QTest::newRow("a lone text-style selector opens an item")
            << u"\ufe0e Paints on weekends"_s << QStringList{u"Paints on weekends"_s};
    }
    void edges()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);
        QCOMPARE(MemoryImport::facts(answer), expected);
    }

    void limits()
    {
        QStringList many;
        for (int i = 0; i < 55; ++i)
            many.append(u"- Fact number %1 here"_s.arg(i));
        // Of 55 lines the first 40 are kept. Numbering starts at 0, so the last of them is 39.
        const QStringList first40 = MemoryImport::facts(many.join(u'\n'));
        QCOMPARE(first40.size(), 40);
        QCOMPARE(first40.last(), u"Fact number 39 here"_s);

        QStringList repeats;
        for (int i = 0; i < 39; ++i)
            repeats.append(u"- Fact number %1 here"_s.arg(i));
        for (int i = 0; i < 6; ++i)
            repeats.insert(10 + 2 * i, u"- FACT NUMBER %1 HERE"_s.arg(i));
        QCOMPARE(MemoryImport::facts(repeats.join(u'\n')).size(), 39);

        // The lines differ in case and in the last letter, which lies past the cut at 220. Repeats
        // are judged on the shortened text, so one fact is left, in the first line's case.
        const QString a = QString(230, u'a');
        const QStringList longOnes = MemoryImport::facts(lines({u"- "_s + a + u"x"_s, u"- "_s + a.toUpper() + u"y"_s}));
        QCOMPARE(longOnes, QStringList{QString(220, u'a') + u"\u2026"_s});
    }

    // An import lands in the sealed vault, and forgetting takes it out again.
    void importLandsInTheVault()
    {
        ChatRig rig;
        rig.open();
        const QStringList facts = MemoryImport::facts(fixture(u"chatgpt.md"_s));
        rig.store->importAbout(facts, u"ChatGPT"_s);
        // "name: sam" is already held but for its case, so only "Runs" is added. It has four
        // characters: the minimum of six is kept by facts(), not by the store.
        rig.store->importAbout({u"name: sam"_s, u"Runs"_s}, u"ChatGPT"_s);
        rig.store->importAbout({u"Likes tea"_s}, u"Claude"_s);
        rig.settle();
        const Chat::Profile saved = *rig.onDisk()->profile;
        QCOMPARE(saved.about, (facts + QStringList{u"Runs"_s, u"Likes tea"_s}));
        QCOMPARE(saved.aboutFrom, (QStringList{u"ChatGPT"_s, u"Claude"_s}));

        QStringList fill;
        for (int i = 0; i < 40; ++i)
            fill.append(u"fill %1"_s.arg(i));
        // Eight facts are held by now, so 32 of these 40 fit.
        rig.store->importAbout(fill, u"Claude"_s);
        QCOMPARE(rig.store->profile().about->size(), 40);
        QCOMPARE(rig.store->profile().about->first(), facts.first()); // earlier facts win

        rig.store->forgetAbout(facts.first());
        QVERIFY(!rig.store->profile().about->contains(facts.first()));
        // With no fact named everything goes, and both fields end up unset, not as empty lists.
        rig.store->forgetAbout(std::nullopt);
        QCOMPARE(rig.store->profile().about, std::nullopt);
        QCOMPARE(rig.store->profile().aboutFrom, std::nullopt);

        rig.store->importAbout({u"Only one"_s}, u"Grok"_s);
        rig.store->forgetAbout(u"Only one"_s); // the last one takes the sources with it
        rig.settle();
        QCOMPARE(rig.onDisk()->profile->about, std::nullopt);
        QCOMPARE(rig.onDisk()->profile->aboutFrom, std::nullopt);
    }
};

VQ_TEST_GUILESS_MAIN(TestMemoryImport)
#include "tst_memoryimport.moc"
