/*
 * Checks printf-style formatting from a list of typed arguments: which conversions are filled, how
 * an argument of another kind is turned into the one asked for, and what stays as written when it
 * cannot be filled. The table compares whole output strings. Two smaller tests cover independence
 * from the default locale and arguments made from a QVariant.
 */
#include "Format.h"
#include "TestMain.h"

#include <QTest>

#include <limits>

using Format::Argument;

class FormatTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fills_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<Argument>>("arguments");
        QTest::addColumn<QString>("expected");
        // Reads both texts as UTF-8, which the Japanese and Hindi rows need.
        const auto row = [](const char *name, const char *format, QList<Argument> arguments, const char *expected) {
            QTest::newRow(name) << QString::fromUtf8(format) << arguments << QString::fromUtf8(expected);
        };
        row("no conversions", "Speak as", {}, "Speak as");
        row("integers and text", "%lld of %lld allowed", {3, 5}, "3 of 5 allowed");
        row("text", "Ostrelle OS %@ is ready", {QStringLiteral("1.4.2")}, "Ostrelle OS 1.4.2 is ready");
        row("percent", "100%% sure, %d%%", {42}, "100% sure, 42%");
        // Positions count from 1, so %2$@ takes "b".
        row("positional", "%2$@ before %1$@", {QStringLiteral("a"), QStringLiteral("b")}, "b before a");
        row("positional reused", "%1$lld and %1$lld", {7}, "7 and 7");
        row("zero padded", "1h %02dm", {5}, "1h 05m");
        // The width includes the sign: -042 is four characters, not a minus and four digits.
        row("four digits", "%04d", {-42}, "-042");
        row("width", "[%5d|%-5d]", {42, 42}, "[   42|42   ]");
        row("plus", "%+d %+d", {3, -3}, "+3 -3");
        // 2.25 is exact in binary and lies halfway, so it goes to the even digit, 2.2.
        row("one decimal", "%.1f", {2.25}, "2.2");
        row("one decimal rounds", "%.1f", {0.96}, "1.0");
        row("default precision", "%f", {1.5}, "1.500000");
        row("exponent", "%.2e", {12345.678}, "1.23e+04");
        row("general", "%g %g", {0.0001, 123456789.0}, "0.0001 1.23457e+08");
        row("negative real", "%.2f", {-0.5}, "-0.50");
        row("64-bit integer", "%lld", {std::numeric_limits<qint64>::min()}, "-9223372036854775808");
        row("hex", "%02x%02X", {10, 255}, "0aFF");
        // The value wraps at 32 bits: -1 becomes 2^32 - 1.
        row("unsigned of a negative", "%u", {-1}, "4294967295");
        row("real shown as text", "%@ pts", {2.5}, "2.5 pts");
        row("whole real as text", "%@", {3.0}, "3");
        row("integer as text", "%@ left", {12}, "12 left");
        // Cuts towards zero; rounding down would give -3.
        row("real for an integer truncates", "%lld", {-2.9}, "-2");
        row("integer for a real", "%.1f", {3}, "3.0");
        row("text for a number stays text", "%lld items", {QStringLiteral("some")}, "some items");
        row("missing argument stays", "%@ and %@", {QStringLiteral("a")}, "a and %@");
        // An unknown conversion uses up no argument, so "x" is still there for the %@ after it.
        row("unknown conversion stays", "50%c off %@", {QStringLiteral("x")}, "50%c off x");
        row("lone percent at the end", "100%", {}, "100%");
        row("non-latin text", "%@ — %@", {QStringLiteral("日本語"), QStringLiteral("हिन्दी")}, "日本語 — हिन्दी");
        row("utf-8 argument", "%@", {"Español"}, "Español");
    }
    void fills()
    {
        QFETCH(QString, format);
        QFETCH(QList<Argument>, arguments);
        QFETCH(QString, expected);
        QCOMPARE(Format::printf(format, arguments), expected);
    }

    void ignoresTheUsersLocale()
    {
        // A default-constructed QLocale copies the current default, so it has to be made before
        // German is set.
        const QLocale previous;
        // German writes 1.234,50, so output that followed the default locale would fail the
        // comparison.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Format::printf(QStringLiteral("%.2f %d"), {1234.5, 1234567}), QStringLiteral("1234.50 1234567"));
        QLocale::setDefault(previous);
    }

    void argumentsFromViews_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("asText");
        QTest::addColumn<QString>("asInteger");
        QTest::newRow("int") << QVariant(4) << QStringLiteral("4") << QStringLiteral("4");
        QTest::newRow("double") << QVariant(4.5) << QStringLiteral("4.5") << QStringLiteral("4");
        QTest::newRow("bool") << QVariant(true) << QStringLiteral("1") << QStringLiteral("1");
        QTest::newRow("string") << QVariant(QStringLiteral("x")) << QStringLiteral("x") << QStringLiteral("x");
        // A null value is an argument with empty text. That differs from a missing argument, which
        // leaves the placeholder standing.
        QTest::newRow("null") << QVariant() << QString() << QString();
    }
    void argumentsFromViews()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, asText);
        QFETCH(QString, asInteger);
        const Argument argument = Argument::fromVariant(value);
        QCOMPARE(Format::printf(QStringLiteral("%@"), {argument}), asText);
        QCOMPARE(Format::printf(QStringLiteral("%lld"), {argument}), asInteger);
    }
};

VQ_TEST_GUILESS_MAIN(FormatTest)
#include "tst_format.moc"
