/*
 * Pins down how Text trims, counts, cuts, lowers and repairs strings and how Numbers rounds, with
 * tables of inputs and expected results. Text has two ideas of blank: "spaces" take in the tab but
 * not line breaks, and "white" takes in line breaks but not the tab. Characters are counted as a
 * reader sees them, while lengths are in UTF-16 units, so one character may have a length of
 * eight. Related functions are held against each other, such as the blank tests against trimming
 * and the cuts against the list of characters.
 */
#include "Numbers.h"
#include "TestMain.h"
#include "Text.h"

#include <QTest>

#include <cmath>
#include <limits>

class TextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blankTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spaceBlank");
        QTest::addColumn<bool>("whiteBlank");
        // Empty text counts as blank under both rules.
        QTest::newRow("empty") << QString() << true << true;
        QTest::newRow("blanks") << QStringLiteral("   ") << true << true;
        QTest::newRow("no-break and ideographic space") << QStringLiteral("\u00A0\u3000\u2009") << true << true;
        QTest::newRow("tab is a space, not white") << QStringLiteral("\t") << true << false;
        QTest::newRow("line feed is content to spaces") << QStringLiteral("\n") << false << true;
        // Trimming spaces takes the outer blanks and stops at the line break, so something is
        // left; trimming white takes all four units.
        QTest::newRow("carriage return and line feed") << QStringLiteral(" \r\n ") << false << true;
        QTest::newRow("next line") << QStringLiteral("\u0085") << false << true;
        QTest::newRow("line and paragraph separators") << QStringLiteral("\u2028\u2029") << false << true;
        QTest::newRow("zero-width space is a format character") << QStringLiteral("\u200B") << false << false;
        QTest::newRow("word") << QStringLiteral(" a ") << false << false;
    }
    void blankTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, spaceBlank);
        QFETCH(bool, whiteBlank);
        QCOMPARE(Text::isSpaceBlank(text), spaceBlank);
        QCOMPARE(Text::isWhiteBlank(text), whiteBlank);
        // A text is blank exactly when trimming leaves nothing, so the two pairs of functions must
        // keep to the same set of characters.
        QCOMPARE(Text::trimSpaces(text).isEmpty(), spaceBlank);
        QCOMPARE(Text::trimWhite(text).isEmpty(), whiteBlank);
    }

    void trimmingKeepsTheInside_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spacesTrimmed");
        QTest::addColumn<QString>("whiteTrimmed");
        // The two rules part at the front, where the tab goes as a space but stops the white trim.
        // The two blanks between a and b stay in both.
        QTest::newRow("plain") << QStringLiteral("\t a  b \u00A0") << QStringLiteral("a  b")
                               << QStringLiteral("\t a  b");
        // The line feed in front shields the blank after it from the space trim, which can take
        // just the last blank.
        QTest::newRow("line breaks") << QStringLiteral("\n a\n ") << QStringLiteral("\n a\n") << QStringLiteral("a");
        // Each emoji is two UTF-16 units, and trimming must not take one for a blank or cut a pair
        // in half.
        QTest::newRow("emoji at the ends")
            << QStringLiteral(" \U0001F600 x \U0001F600\u3000") << QStringLiteral("\U0001F600 x \U0001F600")
            << QStringLiteral("\U0001F600 x \U0001F600");
    }
    void trimmingKeepsTheInside()
    {
        QFETCH(QString, text);
        QFETCH(QString, spacesTrimmed);
        QFETCH(QString, whiteTrimmed);
        QCOMPARE(Text::trimSpaces(text), spacesTrimmed);
        QCOMPARE(Text::trimWhite(text), whiteTrimmed);
    }

    void userPerceivedCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("characters");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("ascii") << QStringLiteral("ab") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        // The letter and its accent are two units but one character.
        QTest::newRow("combining accent")
            << QStringLiteral("e\u0301x") << QStringList{QStringLiteral("e\u0301"), QStringLiteral("x")};
        QTest::newRow("skin tone") << QStringLiteral("\U0001F44D\U0001F3FD!")
                                   << QStringList{QStringLiteral("\U0001F44D\U0001F3FD"), QStringLiteral("!")};
        // Three emoji of two units each and two joiners make one character of eight units.
        QTest::newRow("family joined by zero-width joiners")
            << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")
            << QStringList{QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")};
        // Regional indicators pair up from the start: four of them are two flags of four units
        // each, not one long character.
        QTest::newRow("two flags") << QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA")
                                   << QStringList{QStringLiteral("\U0001F1EB\U0001F1F7"),
                                                  QStringLiteral("\U0001F1E9\U0001F1EA")};
        QTest::newRow("hangul jamo") << QStringLiteral("\u1100\u1161\u11A8")
                                     << QStringList{QStringLiteral("\u1100\u1161\u11A8")};
        QTest::newRow("carriage return line feed") << QStringLiteral("\r\n") << QStringList{QStringLiteral("\r\n")};
    }
    void userPerceivedCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, characters);
        QCOMPARE(Text::characters(text), characters);
        QCOMPARE(Text::characterCount(text), characters.size());
        // Runs one past the number of characters, where the whole text is expected; 0 gives an
        // empty string.
        for (qsizetype n = 0; n <= characters.size() + 1; ++n)
            QCOMPARE(Text::firstCharacters(text, n), characters.mid(0, n).join(QString()));
        // Cut at every length: the whole characters that fit, never a piece of one.
        for (qsizetype length = 0; length <= text.size() + 1; ++length) {
            QString fits;
            for (const QString &character : characters) {
                // Stops at the first character that does not fit, even if a later one would. For
                // e, U+0301, x a length of 1 gives nothing, 2 gives the accented e, and 3 or 4 the
                // whole text.
                if (fits.size() + character.size() > length)
                    break;
                fits += character;
            }
            QCOMPARE(Text::cutToLength(text, length), fits);
        }
    }

    // Only the first character is lowered, whole: a letter with its combining mark, one outside the BMP, an emoji
    // left as it is.
    void lowerFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lowered");
        QTest::newRow("a sentence") << QStringLiteral("Breathe Now.") << QStringLiteral("breathe Now.");
        QTest::newRow("already lower") << QStringLiteral("read") << QStringLiteral("read");
        // The capital changes and the mark after it stays, still joined to the letter.
        QTest::newRow("a combining mark") << QStringLiteral("E\u0301crire") << QStringLiteral("e\u0301crire");
        // U+10400 is a surrogate pair, and neither half has a lower case by itself, so the code
        // point must be lowered as a whole. The X after it stays a capital.
        QTest::newRow("a capital outside the BMP") << QStringLiteral("\U00010400X") << QStringLiteral("\U00010428X");
        QTest::newRow("an emoji first") << QStringLiteral("\U0001F642 Smile") << QStringLiteral("\U0001F642 Smile");
        QTest::newRow("empty") << QString() << QString();
    }
    void lowerFirst()
    {
        QFETCH(QString, text);
        // QTEST fetches the expected value from the column "lowered" by itself, so there is no
        // QFETCH for it.
        QTEST(Text::lowerFirst(text), "lowered");
    }

    // A surrogate without its partner becomes U+FFFD, wherever it stands (also past the first block of 64 units);
    // pairs and everything else stay.
    void wellFormed_data()
    {
        using namespace Qt::StringLiterals;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The two halves of U+1F600; swapped or apart they are no valid text.
        const QChar high(0xd83d);
        const QChar low(0xde00);
        const QChar mark(QChar::ReplacementCharacter);
        const QString pair = QString(high) + low;
        // Seventy units put what follows at index 70, in the second block of 64.
        const QString far(70, u'a');
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain") << u"plain é 日"_s << u"plain é 日"_s;
        QTest::newRow("a pair") << u"x"_s + pair << u"x"_s + pair;
        QTest::newRow("lone high") << u"a"_s + high + u"b"_s << u"a"_s + mark + u"b"_s;
        QTest::newRow("lone low") << QString(low) + u"b"_s << QString(mark) + u"b"_s;
        QTest::newRow("high at the end") << u"ok "_s + high << u"ok "_s + mark;
        QTest::newRow("pair reversed") << QString(low) + high << QString(mark) + mark;
        // The first high has no low right after it and is replaced; the second keeps its partner.
        QTest::newRow("two highs then a low") << QString(high) + pair << QString(mark) + pair;
        QTest::newRow("far in") << far + high + far << far + mark + far;
        // The high half is unit 63, the last of the first block, and the low half is unit 64, so a
        // check by blocks must look across the border before it calls either one lone.
        QTest::newRow("a pair across a block's end") << QString(63, u'a') + pair << QString(63, u'a') + pair;
    }

    void wellFormed()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Text::wellFormed(text), expected);
        // The way through UTF-8 and back must change nothing, which holds when no lone surrogate
        // is left.
        QCOMPARE(QString::fromUtf8(Text::wellFormed(text).toUtf8()), expected);
    }

    void roundingHalvesAwayFromZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("37.5") << 37.5 << qint64(38);
        QTest::newRow("-37.5") << -37.5 << qint64(-38);
        QTest::newRow("0.5") << 0.5 << qint64(1);
        QTest::newRow("-0.5") << -0.5 << qint64(-1);
        QTest::newRow("2.5 is not banker's") << 2.5 << qint64(3);
        // This is the largest double below 0.5. Adding 0.5 to it rounds up to 1.0, so rounding by
        // adding a half and cutting off would give 1 and not 0.
        QTest::newRow("just under a half") << 0.49999999999999994 << qint64(0);
        QTest::newRow("37.4") << 37.4 << qint64(37);
        QTest::newRow("-37.6") << -37.6 << qint64(-38);
    }
    void roundingHalvesAwayFromZero()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(Numbers::roundToInteger(value), rounded);
        // The version that returns a double must agree with the one that returns an integer.
        QCOMPARE(Numbers::roundHalfAwayFromZero(value), double(rounded));
    }

    // Converting such a double to an integer has no defined result in C++, so the function must
    // decide before it converts: values past either end give the nearest limit, and a value that
    // is not a number gives 0.
    void roundingOutsideTheRange()
    {
        QCOMPARE(Numbers::roundToInteger(std::numeric_limits<double>::quiet_NaN()), qint64(0));
        QCOMPARE(Numbers::roundToInteger(1e30), std::numeric_limits<qint64>::max());
        QCOMPARE(Numbers::roundToInteger(-1e30), std::numeric_limits<qint64>::min());
        QCOMPARE(Numbers::roundToInteger(std::numeric_limits<double>::infinity()), std::numeric_limits<qint64>::max());
    }
};

VQ_TEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
