/*
 * Checks how Vellmoras turns stored settings and a points reading into a name, a persona, a voice,
 * a level and a picture. Most tests fill a MemoryDefaults, hand it over with a callable that
 * returns the points, and compare the answers. Levels, voice names, picture paths and the tables
 * are asked through static calls and need no settings. The picture tests also create a TempHome,
 * whose log they read back at the end.
 */
#include "TestMain.h"
#include "Vellmoras.h"

#include "MemoryDefaults.h"
#include "TempHome.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The tests write these keys themselves and so pin the stored names: if Vellmoras read a different
// key, the rows that store a value would get the lamp's answers and fail.
const QString guideKey = u"vellmoraGuide"_s;
const QString nicknameKey = u"vellmoraNickname"_s;
const QString personaKey = u"vellmoraPersona"_s;
const QString voiceKey = u"vellmoraVoice"_s;

// A setting to store, or none for a key left absent.
using Setting = std::optional<QString>;

// An empty optional leaves the key unwritten, while Setting(QString()) has a value and is written.
// Rows can therefore tell an absent key from one holding empty text.
void store(Defaults &defaults, const QString &key, const Setting &value)
{
    if (value)
        defaults.setText(key, *value);
}

// Drops the first space-separated field of each line, so the comparison does not depend on it: "a
// b c" becomes "b c". An empty log gives an empty list, as empty parts are skipped.
QStringList logLines(const QString &log)
{
    QStringList result;
    for (const QString &line : log.split(u'\n', Qt::SkipEmptyParts))
        result << line.section(u' ', 1);
    return result;
}

// True when some pixel is more than half opaque.
bool drawn(const QImage &image)
{
    // Stops at the first pixel with an alpha of 129 or more; 128 itself does not count. A null
    // image has no rows and so gives false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 128)
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which supply the rows for
// the slot of the same name. As the class is defined in a .cpp file, its moc output has to be
// included at the end.
class TestVellmoras : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows fix the order of preference: a nickname with visible text, then the name of the
    // stored figure, then the lamp's name for an absent, empty or unknown figure.
    void currentName_data()
    {
        QTest::addColumn<Setting>("guide");
        QTest::addColumn<Setting>("nickname");
        QTest::addColumn<QString>("name");

        const Setting none;
        QTest::newRow("nothing stored") << none << none << u"Lumi"_s;
        QTest::newRow("a figure") << Setting(u"owl"_s) << none << u"Nabu"_s;
        QTest::newRow("a sacred figure") << Setting(u"herald_angel"_s) << none << u"Gabriel"_s;
        QTest::newRow("the emperor's two words") << Setting(u"statue"_s) << none << u"Marcus Aurelius"_s;
        QTest::newRow("an unknown figure") << Setting(u"dragon"_s) << none << u"Lumi"_s;
        QTest::newRow("ids are case-sensitive") << Setting(u"OWL"_s) << none << u"Lumi"_s;
        QTest::newRow("an empty figure") << Setting(QString()) << none << u"Lumi"_s;
        QTest::newRow("a nickname wins") << Setting(u"owl"_s) << Setting(u"Sol"_s) << u"Sol"_s;
        // Only the blanks at the ends go; the space inside "Sol Bright" stays.
        QTest::newRow("a nickname without its blanks") << none << Setting(u"  Sol Bright \n"_s) << u"Sol Bright"_s;
        // This nickname trims to nothing, so the raven's name must show through instead of an
        // empty one.
        QTest::newRow("a blank nickname is none") << Setting(u"raven"_s) << Setting(u" \n\t "_s) << u"Odin"_s;
    }

    void currentName()
    {
        QFETCH(Setting, guide);
        QFETCH(Setting, nickname);
        QFETCH(QString, name);
        MemoryDefaults defaults;
        store(defaults, guideKey, guide);
        store(defaults, nicknameKey, nickname);
        // The name has to follow from the two settings alone, so a constant reading of zero is
        // enough here.
        const Vellmoras vellmoras(defaults, [] { return 0.0; });
        QCOMPARE(vellmoras.currentName(), name);
        // For the blank nickname both sides are empty. QString's == treats a null and an empty
        // string as equal, so it does not matter which of the two comes back.
        QCOMPARE(vellmoras.nickname(), nickname ? nickname->trimmed() : QString());
    }

    void figureNotText()
    {
        MemoryDefaults defaults;
        // Stores a number where text is expected. Both answers must then be the lamp's, just as if
        // no figure had been stored.
        defaults.setInteger(guideKey, 3);
        const Vellmoras vellmoras(defaults, [] { return 0.0; });
        QCOMPARE(vellmoras.currentName(), u"Lumi"_s);
        QCOMPARE(vellmoras.currentVoice(), u"marin"_s);
    }

    // The voice is settled in three steps: a chosen voice first, then that of the persona in
    // force, then that of the figure. The owl's own voice is echo, so in the owl rows another
    // voice shows that an earlier step decided.
    void personaAndVoice_data()
    {
        QTest::addColumn<Setting>("guide");
        QTest::addColumn<Setting>("persona");
        QTest::addColumn<Setting>("voice");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("inForce"); // the persona's id, empty for none
        QTest::addColumn<QString>("speaks");

        const Setting none;
        const Setting owl(u"owl"_s);
        const Setting monk(u"monk"_s);
        const Setting warrior(u"warrior"_s);
        QTest::newRow("nothing stored") << none << none << none << 0.0 << QString() << u"marin"_s;
        QTest::newRow("the figure's voice") << owl << none << none << 0.0 << QString() << u"echo"_s;
        QTest::newRow("an unknown figure speaks as the lamp")
            << Setting(u"dragon"_s) << none << none << 0.0 << QString() << u"marin"_s;
        QTest::newRow("an open persona") << owl << Setting(u"elder"_s) << none << 0.0 << u"elder"_s << u"cedar"_s;
        // A locked persona counts as none at all: no id, no lead, and the figure's voice. The
        // threshold itself unlocks, so 1199 is short and 1200 is enough.
        QTest::newRow("monk one point short") << owl << monk << none << 1199.0 << QString() << u"echo"_s;
        // Catches rounding before the comparison, which would turn 1199.99 into 1200 and unlock
        // the monk too early.
        QTest::newRow("monk short by a fraction") << owl << monk << none << 1199.99 << QString() << u"echo"_s;
        QTest::newRow("monk unlocked") << owl << monk << none << 1200.0 << u"monk"_s << u"sage"_s;
        QTest::newRow("warrior locked") << owl << warrior << none << 4799.0 << QString() << u"echo"_s;
        QTest::newRow("warrior unlocked") << owl << warrior << none << 4800.0 << u"warrior"_s << u"ash"_s;
        // The points lie far above both thresholds tested here, so only the unknown id can keep
        // the persona out of force.
        QTest::newRow("an unknown persona") << owl << Setting(u"jester"_s) << none << 9e9 << QString() << u"echo"_s;
        QTest::newRow("an empty persona") << owl << Setting(QString()) << none << 9e9 << QString() << u"echo"_s;
        // NaN must leave the persona locked. A check that refuses when points < 1200 would let it
        // through, since that comparison is false for NaN.
        QTest::newRow("points not a number")
            << owl << monk << none << std::numeric_limits<double>::quiet_NaN() << QString() << u"echo"_s;
        // The chosen voice replaces only the sound: the monk stays in force and still gives the
        // lead.
        QTest::newRow("a chosen voice over persona and figure")
            << owl << monk << Setting(u"verse"_s) << 1200.0 << u"monk"_s << u"verse"_s;
        // A stored voice is handed on as it is, even when the voice table does not know it.
        QTest::newRow("a chosen voice not in the table")
            << owl << none << Setting(u"nova"_s) << 0.0 << QString() << u"nova"_s;
    }

    void personaAndVoice()
    {
        QFETCH(Setting, guide);
        QFETCH(Setting, persona);
        QFETCH(Setting, voice);
        QFETCH(double, points);
        QFETCH(QString, inForce);
        QFETCH(QString, speaks);
        MemoryDefaults defaults;
        store(defaults, guideKey, guide);
        store(defaults, personaKey, persona);
        store(defaults, voiceKey, voice);
        const Vellmoras vellmoras(defaults, [points] { return points; });

        // A null persona means that none is in force, so it is tested before its id is read.
        QCOMPARE(vellmoras.persona() ? vellmoras.persona()->id : QString(), inForce);
        QCOMPARE(vellmoras.currentVoice(), speaks);
        // The lead is absent exactly when no persona is in force; otherwise it is a fixed prefix
        // followed by the persona's manner from the table.
        if (inForce.isEmpty())
            QCOMPARE(vellmoras.personaLead(), std::nullopt);
        else
            QCOMPARE(vellmoras.personaLead(), u"[VELLMORA PERSONALITY] "_s + vellmoras.persona()->manner);
    }

    // Spells out the whole lead. The test above builds its expected text from the table and so
    // would not notice a changed manner. No figure is stored here, so a persona needs none.
    void monkLead()
    {
        MemoryDefaults defaults;
        defaults.setText(personaKey, u"monk"_s);
        const Vellmoras vellmoras(defaults, [] { return 1200.0; });
        QCOMPARE(vellmoras.personaLead(), u"[VELLMORA PERSONALITY] Talk like a monk: few words, long pauses, one plain "
                                          "truth at a time. Bring me back to the breath and to now."_s);
    }

    // Every answer reads the settings and the ledger again, so a choice made elsewhere applies at once.
    void choicesApplyAtTheNextCall()
    {
        MemoryDefaults defaults;
        double points = 0;
        // Captures points by reference, so the assignment further down changes what the same
        // object reads at its next call.
        const Vellmoras vellmoras(defaults, [&points] { return points; });
        QCOMPARE(vellmoras.currentName(), u"Lumi"_s);
        defaults.setText(guideKey, u"ibis"_s);
        QCOMPARE(vellmoras.currentName(), u"Thoth"_s);
        // Stored while still locked: at zero points the voice stays echo, the ibis's own. Raising
        // the points to 5000, with no setting touched, then brings in the warrior's ash.
        defaults.setText(personaKey, u"warrior"_s);
        QCOMPARE(vellmoras.currentVoice(), u"echo"_s);
        points = 5000;
        QCOMPARE(vellmoras.currentVoice(), u"ash"_s);
        defaults.setText(voiceKey, u"coral"_s);
        QCOMPARE(vellmoras.currentVoice(), u"coral"_s);
        // Removing the choice falls back by one step only, to the warrior's voice and not to the
        // figure's.
        defaults.remove(voiceKey);
        QCOMPARE(vellmoras.currentVoice(), u"ash"_s);
    }

    // The rows fit a level n that begins at 12 × n² points, held between 1 and 250: 48 is 12 × 4,
    // 1200 is 12 × 100 and 750,000 is 12 × 62,500. The personas' thresholds of 1200 and 4800 are
    // thus the starts of levels 10 and 20.
    void journeyLevel_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("level");
        QTest::newRow("none") << 0.0 << 1;
        QTest::newRow("11") << 11.0 << 1;
        QTest::newRow("12") << 12.0 << 1;
        QTest::newRow("47") << 47.0 << 1;
        QTest::newRow("47.99 is cut to 47") << 47.99 << 1;
        QTest::newRow("48") << 48.0 << 2;
        QTest::newRow("1199") << 1199.0 << 9;
        QTest::newRow("1200") << 1200.0 << 10;
        QTest::newRow("4800") << 4800.0 << 20;
        QTest::newRow("749,999") << 749999.0 << 249;
        QTest::newRow("750,000") << 750000.0 << 250;
        // Without the upper limit the square root of 1e15 / 12 would give a level above nine
        // million.
        QTest::newRow("far beyond") << 1e15 << 250;
        QTest::newRow("below zero") << -40.0 << 1;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1;
        // Infinity is treated like NaN and gives the lowest level, although a huge finite number
        // gives the highest.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1;
    }

    void journeyLevel()
    {
        QFETCH(double, points);
        QFETCH(int, level);
        QCOMPARE(Vellmoras::journeyLevel(points), level);
    }

    // Four rows take the expected name from the figure table, so renaming one of those figures
    // without its voice fails here.
    void voiceName_data()
    {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("name");
        QTest::newRow("marin") << u"marin"_s << u"Eva"_s;
        QTest::newRow("cedar: the emperor's second name") << u"cedar"_s << u"Aurelius"_s;
        QTest::newRow("alloy") << u"alloy"_s << u"Noctua"_s;
        QTest::newRow("ash: the messenger") << u"ash"_s << Vellmoras::guide(u"herald_angel"_s).name;
        QTest::newRow("ballad: the healer") << u"ballad"_s << Vellmoras::guide(u"healing_angel"_s).name;
        QTest::newRow("sage: wisdom") << u"sage"_s << Vellmoras::guide(u"old_wisdom"_s).name;
        QTest::newRow("shimmer") << u"shimmer"_s << u"Aura"_s;
        QTest::newRow("verse: the protector") << u"verse"_s << Vellmoras::guide(u"sword_angel"_s).name;
        // An id missing from the table is its own name, so a stored voice such as nova can still
        // be shown.
        QTest::newRow("not in the table") << u"nova"_s << u"nova"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void voiceName()
    {
        QFETCH(QString, voice);
        QFETCH(QString, name);
        QCOMPARE(Vellmoras::voiceName(voice), name);
    }

    void tables()
    {
        const QList<Vellmoras::Guide> &figures = Vellmoras::all();
        QCOMPARE(figures.size(), 26);
        QCOMPARE(Vellmoras::personas().size(), 8);
        QCOMPARE(Vellmoras::voices().size(), 10);
        // The lamp has to stay first and complete, as it stands in wherever a figure is absent or
        // unknown.
        QCOMPARE(figures.at(0),
                 (Vellmoras::Guide{u"lamp"_s, u"Lumi"_s, u"Lamp"_s, u"warm & encouraging"_s, u"marin"_s, false}));
        // Pins the border between the two groups: positions 0 to 13 are not sacred, 14 to 25 are.
        // The loop below relies on it, so a figure added to the first group moves the 14 there
        // too.
        QCOMPARE(figures.at(13).id, u"salmon"_s);
        QCOMPARE(figures.at(14).id, u"sword_angel"_s);
        QCOMPARE(figures.at(25).id, u"ibis"_s);
        QSet<QString> ids;
        QSet<QString> voices;
        // Collects the voice ids first, so that the voices named by figures and personas can be
        // looked up in them.
        for (const Vellmoras::Voice &voice : Vellmoras::voices())
            voices.insert(voice.id);
        for (qsizetype i = 0; i < figures.size(); ++i) {
            const Vellmoras::Guide &figure = figures.at(i);
            QVERIFY2(!ids.contains(figure.id), qPrintable(figure.id));
            ids.insert(figure.id);
            QCOMPARE(figure.sacred, i >= 14);
            QVERIFY2(voices.contains(figure.voice), qPrintable(figure.id));
            QVERIFY2(figure.note.contains(u" & "_s), qPrintable(figure.id));
            // One-word names, but for the emperor's two and the eye's.
            const qsizetype words = figure.name.split(u' ').size();
            QCOMPARE(words, figure.id == u"statue"_s || figure.id == u"angel_eye"_s ? 2 : 1);
        }
        // Ties the two tables together: cedar is called by the second word of "Marcus Aurelius".
        QCOMPARE(Vellmoras::voiceName(u"cedar"_s), Vellmoras::guide(u"statue"_s).name.section(u' ', 1));
        for (const Vellmoras::Persona &persona : Vellmoras::personas())
            QVERIFY2(voices.contains(persona.voice), qPrintable(persona.id));
        QCOMPARE(Vellmoras::guide(u"nobody"_s).id, u"lamp"_s);
        QCOMPARE(Vellmoras::guide(u"bodhi"_s).kind, u"Dharma Deer"_s);
    }

    // The file name is "guide-" and the id with hyphens for underscores, so angel_eye becomes
    // guide-angel-eye. The lamp is the exception with lamp-guide. Size changes only the folder.
    void picturePath_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("path");
        QTest::newRow("the lamp's own name") << u"lamp"_s << false << u":/Vellmoras/lamp-guide.png"_s;
        QTest::newRow("the lamp, large") << u"lamp"_s << true << u":/VellmorasLarge/lamp-guide.png"_s;
        QTest::newRow("one underscore") << u"angel_eye"_s << false << u":/Vellmoras/guide-angel-eye.png"_s;
        QTest::newRow("large") << u"white_rabbit"_s << true << u":/VellmorasLarge/guide-white-rabbit.png"_s;
        QTest::newRow("plain") << u"owl"_s << false << u":/Vellmoras/guide-owl.png"_s;
    }

    void picturePath()
    {
        QFETCH(QString, id);
        QFETCH(bool, large);
        QFETCH(QString, path);
        QCOMPARE(Vellmoras::picturePath(id, large), path);
    }

    // Every figure has its own small and large picture, and a picture once loaded is kept.
    void shippedPictures()
    {
        TempHome home;
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        // Maps the pixels of a small picture to its figure, so that a failure can name both
        // figures that look alike.
        QHash<QByteArray, QString> seen;
        for (const Vellmoras::Guide &figure : Vellmoras::all()) {
            const QImage small = vellmoras.picture(figure.id, false);
            const QImage large = vellmoras.picture(figure.id, true);
            QVERIFY2(!small.isNull() && !large.isNull(), qPrintable(figure.id));
            QVERIFY2(large.width() > small.width() && large.height() > small.height(), qPrintable(figure.id));
            QVERIFY2(small.hasAlphaChannel() && small.pixelColor(0, 0).alpha() == 0, qPrintable(figure.id));
            QVERIFY2(drawn(small), qPrintable(figure.id));
            // One common format makes the bytes comparable whatever format the files load in. At
            // four bytes a pixel the rows have no padding that could differ.
            const QImage pixels = small.convertToFormat(QImage::Format_ARGB32);
            const QByteArray bytes(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes());
            QVERIFY2(!seen.contains(bytes), qPrintable(figure.id + u" looks like "_s + seen.value(bytes)));
            seen.insert(bytes, figure.id);
            // Equal cache keys mean the same image data; a second load from the file would bring a
            // new key. Asking after both sizes are loaded also shows that neither pushes the other
            // out.
            QCOMPARE(vellmoras.picture(figure.id, true).cacheKey(), large.cacheKey());
            QCOMPARE(vellmoras.picture(figure.id, false).cacheKey(), small.cacheKey());
        }
        QCOMPARE(home.logText(), QString());
    }

    // A missing picture is logged each time it is asked for, since failures are not kept.
    void missingPicture()
    {
        TempHome home;
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        QVERIFY(vellmoras.picture(u"no_such_figure"_s, true).isNull());
        QVERIFY(vellmoras.picture(u"no_such_figure"_s, true).isNull());
        // Two requests, two lines. The log names the file without its folder or ending, even
        // though the large picture was asked for.
        QCOMPARE(logLines(home.logText()), QStringList(2, u"vellmora picture missing: guide-no-such-figure"_s));
    }
};

VQ_TEST_GUILESS_MAIN(TestVellmoras)
#include "tst_vellmoras.moc"
