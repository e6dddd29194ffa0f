/*
 * Checks how a guide manifest is decoded from JSON, written back, cleaned for display and summed
 * up in a short line. Most tests start from one small valid manifest, merge a few changed members
 * into it and decode the result, so a test names only what it is about. Decoding is strict about
 * kinds and required members, whereas cleaning never rejects: it trims, replaces, drops and caps.
 * Several tests guard the difference between an optional value that is absent and one that is
 * present but empty.
 */
#include "GuideManifest.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The smallest whole manifest, with members merged in (a null removes one).
QJsonObject manifestJson(const QJsonObject &changes = {})
{
    QJsonObject object{{u"slug"_s, u"calm-days"_s},
                       {u"version"_s, 1},
                       {u"title"_s, u"Calm days"_s},
                       {u"summary"_s, u"Slow down."_s},
                       {u"author"_s, QJsonObject{{u"name"_s, u"Team"_s}, {u"kind"_s, u"team"_s}}},
                       {u"category"_s, u"calm"_s}};
    // Only the text "<remove>" takes a member out; another value replaces the member or adds it. A
    // JSON null is stored as null, so the rows "missing slug" and "null title" test two different
    // inputs.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value() == QJsonValue(u"<remove>"_s))
            object.remove(it.key());
        else
            object.insert(it.key(), it.value());
    }
    return object;
}

// Malformed text, or text that is not an object, gives an empty object. Merged as changes it would
// leave the fixture as it is, so a typing slip in a literal shows up only as an unexpected result.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

GuideManifest decoded(const QJsonObject &changes)
{
    const auto manifest = GuideManifest::fromJson(manifestJson(changes));
    // QVERIFY can only return from a void function, so a fixture that does not decode ends the
    // whole test program here. Tests that expect a failure call fromJson themselves.
    if (!manifest)
        qFatal("fixture does not decode");
    return *manifest;
}

QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

// Counts from 1, so the number in a text is its index plus one: repeated("q", 3) gives q1, q2, q3.
QStringList repeated(const QString &prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << prefix + QString::number(i);
    return list;
}

} // namespace

// Keeps no state between tests: each builds its own manifest, so they can run alone or in any
// order.
class TestGuideManifest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoding_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("the required members alone") << QJsonObject() << true;
        QTest::newRow("version as the number 3") << QJsonObject{{u"version"_s, 3}} << true;
        // No conversion between kinds: a text is not taken for a number, even when it spells one.
        QTest::newRow("version as the text \"3\"") << QJsonObject{{u"version"_s, u"3"_s}} << false;
        QTest::newRow("version as 3.5") << QJsonObject{{u"version"_s, 3.5}} << false;
        QTest::newRow("missing slug") << QJsonObject{{u"slug"_s, u"<remove>"_s}} << false;
        QTest::newRow("null title") << QJsonObject{{u"title"_s, QJsonValue()}} << false;
        QTest::newRow("a number for the summary") << QJsonObject{{u"summary"_s, 4}} << false;
        QTest::newRow("author without kind") << QJsonObject{{u"author"_s, parse("{\"name\":\"A\"}")}} << false;
        // Null counts as absent for an optional member, but fails a required one, as the title
        // above shows.
        QTest::newRow("null persona is absent") << QJsonObject{{u"persona"_s, QJsonValue()}} << true;
        QTest::newRow("persona of the wrong kind") << QJsonObject{{u"persona"_s, u"Ilsa"_s}} << false;
        QTest::newRow("persona without manner") << QJsonObject{{u"persona"_s, parse("{\"name\":\"I\"}")}} << false;
        QTest::newRow("a habit without title")
            << QJsonObject{{u"protocol"_s, QJsonArray{parse("{\"when\":\"noon\"}")}}} << false;
        // One wrong element deep inside a list fails the whole manifest; it is not skipped.
        QTest::newRow("a card that is not a text")
            << QJsonObject{{u"board"_s, QJsonArray{parse("{\"title\":\"L\",\"cards\":[1]}")}}} << false;
        QTest::newRow("a source without kind")
            << QJsonObject{{u"sources"_s, QJsonArray{parse("{\"url\":\"https://x.org\"}")}}} << false;
        QTest::newRow("journal with a null list")
            << QJsonObject{{u"journal"_s, parse("{\"morning\":null,\"evening\":[\"Q\"]}")}} << true;
        // Members the decoder does not know are ignored, so a manifest with additional ones still
        // decodes.
        QTest::newRow("an unknown member") << QJsonObject{{u"colour"_s, u"gold"_s}} << true;
    }

    void decoding()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(bool, decodes);
        QString error;
        const auto manifest = GuideManifest::fromJson(manifestJson(changes), &error);
        QCOMPARE(manifest.has_value(), decodes);
        // The error text has to be filled when decoding fails and stay empty when it succeeds.
        QCOMPARE(error.isEmpty(), decodes);
    }

    // JSON has one kind of number: 3.0 is the whole number 3.
    void aWholeFractionIsAWholeNumber() { QCOMPARE(decoded({{u"version"_s, 3.0}}).version, 3); }

    void theProtocolIsReadFromProtocolOnly()
    {
        const GuideManifest manifest =
            decoded({{u"protocol"_s, QJsonArray{parse("{\"title\":\"Walk\",\"when\":\"noon\"}")}},
                     {u"habits"_s, QJsonArray{parse("{\"title\":\"Ignored\"}")}}});
        // The field is called habits, but its JSON member is "protocol". A "habits" member is
        // ignored like an unknown one, even when it is the only one there.
        QCOMPARE(manifest.habits, (QList<GuideManifest::Habit>{{u"Walk"_s, u"noon"_s}}));
        QVERIFY(!decoded({{u"habits"_s, QJsonArray{parse("{\"title\":\"Ignored\"}")}}}).habits);
    }

    void oneBadManifestFailsItsList()
    {
        QVERIFY(GuideManifest::listFromJson(QJsonArray{manifestJson(), manifestJson()}));
        // A list is all or nothing: the first manifest is good, yet the version 1.5 of the second
        // leaves no list at all.
        QVERIFY(!GuideManifest::listFromJson(QJsonArray{manifestJson(), manifestJson({{u"version"_s, 1.5}})}));
    }

    // An absent list and an empty one are different values: they compare unequal, and writing
    // omits the first but keeps the second as [].
    void absentAndEmptyStayApart()
    {
        const GuideManifest absent = decoded({{u"persona"_s, parse("{\"name\":\"I\",\"manner\":\"m\"}")}});
        const GuideManifest empty = decoded({{u"persona"_s, parse("{\"name\":\"I\",\"manner\":\"m\",\"leads\":[]}")}});
        QVERIFY(absent != empty);
        QVERIFY(!absent.toJson()[u"persona"_s].toObject().contains(u"leads"_s));
        QCOMPARE(empty.toJson()[u"persona"_s].toObject()[u"leads"_s], QJsonValue(QJsonArray()));
        // The copy equals the original, so it must hash the same, or lookups in a QHash or QSet
        // would miss it.
        QCOMPARE(qHash(GuideManifest(empty)), qHash(empty));
    }

    void everyFieldReadsBackAsWritten()
    {
        // Optional values appear here in each state: "Walk" has a time and "Read" has none, list
        // "L" has cards and "M" has none, and the evening questions are present but empty.
        const GuideManifest full =
            decoded(parse("{ \"persona\": {\"name\": \"Ilsa\", \"manner\": \"Plain\", \"leads\": [\"a\", \"b\"]}, "
                          "\"protocol\": [{\"title\": \"Walk\", \"when\": \"noon\"}, {\"title\": \"Read\"}], "
                          "\"board\": [{\"title\": \"L\", \"cards\": [\"x\"]}, {\"title\": \"M\"}], \"journal\": "
                          "{\"morning\": [\"Q1\"], \"evening\": []}, \"sources\": [{\"kind\": \"mind\", \"id\": "
                          "\"m\"}, {\"kind\": \"book\", \"title\": \"T\", \"url\": \"https://x.org\"}]}"));
        // fromJson gives an optional; one without a value is unequal to any manifest, so a failed
        // decoding fails here too.
        QCOMPARE(GuideManifest::fromJson(full.toJson()), full);
        QVERIFY(!full.toJson().contains(u"habits"_s));
        QVERIFY(full.toJson().contains(u"protocol"_s));
    }

    void cleaningTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("brackets become parentheses, ends trimmed")
            << u"  a [b] <c> {d}  "_s << 60 << u"a (b) (c) (d)"_s;
        // The bracket and the combining accent after it form one character as a reader sees it,
        // and that character is not a plain bracket.
        QTest::newRow("a bracket with a combining mark stays") << u"x[\u0301y"_s << 60 << u"x[\u0301y"_s;
        QTest::newRow("only the bracket without a mark is replaced") << u"[a]\u0301"_s << 60 << u"(a]\u0301"_s;
        // U+0600 joins the character that follows it, so "[" belongs to that sign and stays, while
        // "]" stands alone and becomes ")".
        QTest::newRow("a bracket joined to the sign before it stays") << u"\u0600[1]"_s << 60 << u"\u0600[1)"_s;
        QTest::newRow("brackets at both ends") << u"}x{"_s << 60 << u")x("_s;
        QTest::newRow("tabs, line breaks and U+0085 trimmed, inner kept")
            << u"\t\n\u0085a\n b\u2003\r"_s << 60 << u"a\n b"_s;
        // The 59 letters and the space make 60 characters. Trimming comes before the cut and is
        // not repeated after it, so the space remains at the end.
        QTest::newRow("cut to the limit, a space at the cut stays")
            << QString(59, u'a') + u" bcdefghij"_s << 60 << QString(59, u'a') + u" "_s;
        // The first thumb with its skin tone, the second thumb and "a" make three characters,
        // though they take 4 + 2 + 1 = 7 UTF-16 units. Counting units would cut inside an emoji.
        QTest::newRow("an emoji counts as one character")
            << u"\U0001F44D\U0001F3FD\U0001F44Dabc"_s << 3 << u"\U0001F44D\U0001F3FD\U0001F44Da"_s;
        QTest::newRow("only spaces give the empty text") << u"   "_s << 40 << QString();
    }

    void cleaningTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, cleaned);
        QCOMPARE(GuideManifest::cleanText(text, limit), cleaned);
    }

    // Blank entries are dropped before a list is capped. Each input has enough entries that
    // capping first would give a shorter result.
    void cleaningCapsAndDrops()
    {
        QStringList leads = repeated(u"lead "_s, 6);
        leads[0] = u"   "_s;
        QStringList habits = repeated(u"habit "_s, 10);
        habits[0] = habits[1] = u" "_s;
        QJsonArray habitArray;
        for (const QString &title : habits)
            habitArray.append(QJsonObject{{u"title"_s, title}});
        QJsonArray lists;
        for (const QString &title : repeated(u"list "_s, 7))
            lists.append(QJsonObject{{u"title"_s, title}});
        // A list with a blank title goes as a whole, so "list 4" moves up to index 2 in the
        // result.
        lists[2] = QJsonObject{{u"title"_s, u"  "_s}};
        QStringList cards = repeated(u"card "_s, 15);
        // Three blanks among 15 cards leave 12, exactly the cap. Capping first would keep all
        // three blanks within the first 12 and end with 9 cards.
        cards[0] = cards[5] = cards[9] = u"\t"_s;
        lists[0] = QJsonObject{{u"title"_s, u"list 1"_s}, {u"cards"_s, texts(cards)}};
        lists[1] = QJsonObject{{u"title"_s, u"list 2"_s}, {u"cards"_s, texts(repeated(u"c"_s, 16))}};
        QStringList morning = repeated(u"q"_s, 11);
        morning[3] = u""_s;
        QJsonArray sources;
        for (int i = 0; i < 10; ++i)
            sources.append(QJsonObject{{u"kind"_s, u"book"_s}, {u"title"_s, u"  [%1]"_s.arg(i)}});

        const GuideManifest manifest =
            decoded(
                {{u"persona"_s, QJsonObject{{u"name"_s, u"   "_s}, {u"manner"_s, u"m"_s}, {u"leads"_s, texts(leads)}}},
                 {u"protocol"_s, habitArray},
                 {u"board"_s, lists},
                 {u"journal"_s, QJsonObject{{u"morning"_s, texts(morning)}}},
                 {u"sources"_s, sources}})
                .cleaned();
        // A blank name becomes the empty text, and the persona stays with its manner and leads.
        QCOMPARE(manifest.persona->name, QString());
        // Six leads less the blank one are five, and the cap of four leaves "lead 2" to "lead 5".
        QCOMPARE(manifest.persona->leads, leads.mid(1, 4));
        // Ten habits less two blank ones are eight, capped at six, so the first one left is "habit
        // 3".
        QCOMPARE(manifest.habits->size(), 6);
        QCOMPARE(manifest.habits->first().title, u"habit 3"_s);
        // Seven lists less the one with a blank title are six, capped at five.
        QCOMPARE(manifest.board->size(), 5);
        QCOMPARE(manifest.board->at(0).cards->size(), 12);
        QVERIFY(!manifest.board->at(0).cards->contains(u"\t"_s));
        QCOMPARE(manifest.board->at(1).cards, repeated(u"c"_s, 12));
        // This is "list 4", which came without cards: cleaning does not turn an absent list into
        // an empty one.
        QVERIFY(!manifest.board->at(2).cards);
        QCOMPARE(manifest.journal->morning->size(), 9);
        // Eleven questions less the blank fourth are ten, capped at nine; "q5" takes the place of
        // "q4".
        QCOMPARE(manifest.journal->morning->at(3), u"q5"_s);
        QVERIFY(!manifest.journal->evening);
        QCOMPARE(manifest.sources->size(), 8);
        // Sources are only capped, from ten to eight: the title keeps its leading spaces and its
        // square brackets.
        QCOMPARE(manifest.sources->at(0).title, u"  [0]"_s);
    }

    void cleaningKeepsAbsentValuesAbsent()
    {
        const GuideManifest plain = decoded({{u"persona"_s, parse("{\"name\":\"I\",\"manner\":\"m\"}")}});
        QVERIFY(!plain.cleaned().persona->leads);
        QVERIFY(!plain.cleaned().habits);
        QCOMPARE(plain.cleaned().adds(), u"Voice"_s);
        // A required text that is blank becomes empty; cleaning still returns a manifest.
        QCOMPARE(decoded({{u"title"_s, u"  "_s}}).cleaned().title, QString());
    }

    void adds_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("adds");
        QTest::addColumn<bool>("hasJournal");
        // The parts come in a fixed order, voice, habits, lists, journal, joined by a middle dot
        // (U+00B7). The word is singular for a count of one.
        QTest::newRow("everything") << parse("{\"persona\":{\"name\":\"I\",\"manner\":\"m\"}, "
                                             "\"protocol\":[{\"title\":\"a\"},{\"title\":\"b\"},{\"title\":\"c\"}],"
                                             "\"board\":[{\"title\":\"L\"}], \"journal\":{\"morning\":[\"Q\"]}}")
                                    << u"Voice \u00B7 3 habits \u00B7 1 list \u00B7 journal"_s << true;
        QTest::newRow("one habit, two lists")
            << parse("{\"protocol\":[{\"title\":\"a\"}],\"board\":[{\"title\":\"L\"},{\"title\":\"M\"}]}")
            << u"1 habit \u00B7 2 lists"_s << false;
        // A part with nothing in it is left out instead of being shown as "0 habits".
        QTest::newRow("an empty protocol adds nothing") << parse("{\"protocol\":[]}") << QString() << false;
        // A journal counts only when it holds a question; one in either list is enough, as the
        // evening row below shows.
        QTest::newRow("both journal lists empty")
            << parse("{\"journal\":{\"morning\":[],\"evening\":[]}}") << QString() << false;
        QTest::newRow("a journal without lists") << parse("{\"journal\":{}}") << QString() << false;
        QTest::newRow("one evening question") << parse("{\"journal\":{\"evening\":[\"Q\"]}}") << u"journal"_s << true;
    }

    void adds()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, adds);
        QFETCH(bool, hasJournal);
        QCOMPARE(decoded(changes).adds(), adds);
        QCOMPARE(decoded(changes).hasJournal(), hasJournal);
    }

    void symbols_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("faith") << u"faith"_s << u"hands.and.sparkles"_s;
        QTest::newRow("focus") << u"focus"_s << u"scope"_s;
        // The lookup is exact, and a category it does not find, the empty one included, gets the
        // closed book.
        QTest::newRow("case matters") << u"Faith"_s << u"book.closed"_s;
        QTest::newRow("empty") << QString() << u"book.closed"_s;
        QTest::newRow("outside the table") << u"music"_s << u"book.closed"_s;
    }

    void symbols()
    {
        QFETCH(QString, category);
        QFETCH(QString, symbol);
        QCOMPARE(GuideManifest::symbol(category), symbol);
    }
};

VQ_TEST_GUILESS_MAIN(TestGuideManifest)
#include "tst_guidemanifest.moc"
