/*
 * Answers who the companion is by combining fixed tables with settings that are looked up again on
 * each call. A stored figure id goes through guide(), which always yields a table row, while a
 * stored persona must also pass a level check against the current essence points. persona() feeds
 * both personaLead() and currentVoice(), so a locked persona affects neither the manner nor the
 * voice. Pictures take a separate path: the id becomes a resource path, and the loaded image is
 * cached in m_art, the one member that changes after construction.
 */
#include "Vellmoras.h"

#include "Defaults.h"
#include "EssenceLedger.h"
#include "Log.h"

#include <QtGlobal>

#include <cmath>

namespace {

// Existing choices are stored under these keys. With a renamed key the old value is no longer
// found, and the methods below behave as if nothing had been chosen.
const QString guideKey = QStringLiteral("vellmoraGuide");
const QString nicknameKey = QStringLiteral("vellmoraNickname");
const QString personaKey = QStringLiteral("vellmoraPersona");
const QString voiceKey = QStringLiteral("vellmoraVoice");
// Serves both as the default choice and as the special case in pictureName(), so it must stay
// equal to the id of the table's first row.
const QString lampId = QStringLiteral("lamp");

constexpr int highestLevel = 250;

// The names of figures after historical, scriptural and mythological persons, repeated by the voices that carry them.
const QString emperorName = QStringLiteral("Marcus Aurelius");
// The short form labels the "cedar" voice, while the figure itself carries the full name.
const QString emperorVoiceName = QStringLiteral("Aurelius");
const QString protectorName = QStringLiteral("Michael");
const QString messengerName = QStringLiteral("Gabriel");
const QString healerName = QStringLiteral("Raphael");
const QString wisdomName = QStringLiteral("Sophia");

QString text(const char *ascii)
{
    return QString::fromUtf8(ascii);
}

// The name comes as a QString because some names are constants shared with voices(). QT_TRID_NOOP
// only marks kind and note for translation, so the English text is what gets stored.
Vellmoras::Guide figure(const char *id, const QString &name, const char *kind, const char *note, const char *voice,
                        bool sacred)
{
    return {text(id), name, text(kind), text(note), text(voice), sacred};
}

} // namespace

const QList<Vellmoras::Guide> &Vellmoras::all()
{
    // Built on the first call and kept until the program ends, which is why guide() can hand out
    // references into it. The lamp must stay first, because guide() falls back to the first row.
    static const QList<Guide> figures{
        figure("lamp", text("Lumi"), QT_TRID_NOOP("Lamp"), QT_TRID_NOOP("warm & encouraging"), "marin", false),
        figure("statue", emperorName, QT_TRID_NOOP("Emperor"), QT_TRID_NOOP("calm & grounded"), "cedar", false),
        figure("owl", text("Nabu"), QT_TRID_NOOP("Owl of Wisdom"), QT_TRID_NOOP("wise & attentive"), "echo", false),
        figure("eagle", text("Eva"), QT_TRID_NOOP("Eagle"), QT_TRID_NOOP("brave & protective"), "marin", false),
        figure("angel_eye", text("Angel Eye"), QT_TRID_NOOP("Angel"), QT_TRID_NOOP("clear & watchful"), "sage", false),
        figure("white_rabbit", text("Alba"), QT_TRID_NOOP("White Rabbit"), QT_TRID_NOOP("gentle & curious"), "coral",
               false),
        figure("lamb", text("Milo"), QT_TRID_NOOP("Lamb"), QT_TRID_NOOP("kind & steadfast"), "echo", false),
        figure("octopus", text("Octavia"), QT_TRID_NOOP("Octopus"), QT_TRID_NOOP("adaptive & intuitive"), "shimmer",
               false),
        figure("shanti", text("Shanti"), QT_TRID_NOOP("Cat"), QT_TRID_NOOP("gentle & perceptive"), "shimmer", false),
        figure("hazel", text("Hazel"), QT_TRID_NOOP("Cat"), QT_TRID_NOOP("grounded & observant"), "sage", false),
        figure("tiny", text("Tiny"), QT_TRID_NOOP("Dog"), QT_TRID_NOOP("peaceful & loyal"), "ballad", false),
        figure("rex", text("Rex"), QT_TRID_NOOP("Husky"), QT_TRID_NOOP("clear-eyed & steadfast"), "ash", false),
        figure("oscar", text("Oscar"), QT_TRID_NOOP("Samoyed"), QT_TRID_NOOP("warm & encouraging"), "cedar", false),
        figure("salmon", text("Finn"), QT_TRID_NOOP("Salmon"), QT_TRID_NOOP("resilient & returning"), "verse", false),
        figure("sword_angel", protectorName, QT_TRID_NOOP("Archangel"), QT_TRID_NOOP("brave & protective"), "verse",
               true),
        figure("herald_angel", messengerName, QT_TRID_NOOP("Archangel"), QT_TRID_NOOP("clear & guiding"), "ash", true),
        figure("healing_angel", healerName, QT_TRID_NOOP("Archangel"), QT_TRID_NOOP("gentle & healing"), "ballad",
               true),
        figure("noor", text("Noor"), QT_TRID_NOOP("Sacred Light"), QT_TRID_NOOP("still & illuminating"), "sage", true),
        figure("lion", text("Ariel"), QT_TRID_NOOP("Lion of Jerusalem"), QT_TRID_NOOP("courageous & devoted"), "cedar",
               true),
        figure("simran", text("Mantar"), QT_TRID_NOOP("Courage & Service"), QT_TRID_NOOP("steadfast & remembering"),
               "echo", true),
        figure("bodhi", text("Bodhi"), QT_TRID_NOOP("Dharma Deer"), QT_TRID_NOOP("peaceful & awake"), "echo", true),
        figure("old_wisdom", wisdomName, QT_TRID_NOOP("Ancient Wisdom"), QT_TRID_NOOP("discerning & calm"), "sage",
               true),
        figure("strategist", text("Athena"), QT_TRID_NOOP("Greek Vellmora"), QT_TRID_NOOP("strategic & luminous"),
               "marin", true),
        figure("thunder", text("Zeus"), QT_TRID_NOOP("Greek Sky Vellmora"), QT_TRID_NOOP("protective & resolute"),
               "cedar", true),
        figure("raven", text("Odin"), QT_TRID_NOOP("Norse All-Father"), QT_TRID_NOOP("wise & far-seeing"), "cedar",
               true),
        figure("ibis", text("Thoth"), QT_TRID_NOOP("Egyptian God of Wisdom"), QT_TRID_NOOP("learned & exact"), "echo",
               true),
    };
    return figures;
}

const QList<Vellmoras::Persona> &Vellmoras::personas()
{
    // The last value of each row is minLevel. A 1 is open to everybody, since journeyLevel() never
    // returns less. The monk's 10 takes 1200 points, as sqrt(1200 / 12) = 10, and the warrior's 20
    // takes 4800.
    static const QList<Persona> list{
        {text("elder"), text(QT_TRID_NOOP("Elder")), text(QT_TRID_NOOP("slow, deep, seen it all")), text("cedar"),
         text("Talk as a wise elder: unhurried, few words, plain truths from a long life. Let silence do some of the "
              "work."),
         1},
        {text("younger"), text(QT_TRID_NOOP("Younger")), text(QT_TRID_NOOP("bright, quick, curious")), text("coral"),
         text("Talk as a bright younger friend: light, quick, curious, cheering me on. Still kind, never flippant."),
         1},
        {text("sweet"), text(QT_TRID_NOOP("Sweet")), text(QT_TRID_NOOP("soft, tender, reassuring")), text("shimmer"),
         text("Talk softly and sweetly: tender, reassuring, generous with warmth. Gentle even when you disagree."), 1},
        {text("strong"), text(QT_TRID_NOOP("Strong")), text(QT_TRID_NOOP("steady, firm, direct")), text("ash"),
         text("Talk with strength: steady, firm and direct. Say the hard thing plainly and hold the line, never "
              "harsh."),
         1},
        {text("coach"), text(QT_TRID_NOOP("Coach")), text(QT_TRID_NOOP("energetic, moves you to act")), text("verse"),
         text("Talk like a good coach: energetic, focused, short sentences, always ending on the next move."), 1},
        {text("grandmother"), text(QT_TRID_NOOP("Grandmother")),
         text(QT_TRID_NOOP("patient, loving, a little playful")), text("sage"),
         text("Talk like a loving grandmother: patient, a little playful, deeply reassuring, proud of me."), 1},
        {text("monk"), text(QT_TRID_NOOP("Monk")), text(QT_TRID_NOOP("still, spare, present")), text("sage"),
         text("Talk like a monk: few words, long pauses, one plain truth at a time. Bring me back to the breath and to "
              "now."),
         10},
        {text("warrior"), text(QT_TRID_NOOP("Warrior")), text(QT_TRID_NOOP("fierce, disciplined, loyal")), text("ash"),
         text("Talk like a warrior mentor: fierce and disciplined, loyal to who I'm becoming. Name the fight, then the "
              "next move. Never cruel."),
         20},
    };
    return list;
}

const QList<Vellmoras::Voice> &Vellmoras::voices()
{
    // Each voice id used by a figure or persona needs a row here, or voiceName() shows the bare
    // id. A voice's name need not be that of the figure speaking: Lumi speaks with "marin", which
    // is listed as Eva.
    static const QList<Voice> list{
        {text("marin"), text("Eva")},   {text("cedar"), emperorVoiceName}, {text("alloy"), text("Noctua")},
        {text("ash"), messengerName},   {text("ballad"), healerName},      {text("coral"), text("Alba")},
        {text("echo"), text("Bodhi")},  {text("sage"), wisdomName},        {text("shimmer"), text("Aura")},
        {text("verse"), protectorName},
    };
    return list;
}

// The comparison is exact, including case. The returned reference points into the static table, so
// it stays valid after the call.
const Vellmoras::Guide &Vellmoras::guide(const QString &id)
{
    for (const Guide &figure : all())
        if (figure.id == id)
            return figure;
    return all().first();
}

QString Vellmoras::voiceName(const QString &voiceId)
{
    for (const Voice &voice : voices())
        if (voice.id == voiceId)
            return voice.name;
    return voiceId;
}

int Vellmoras::journeyLevel(double points)
{
    // NaN would fail the comparison with 12 and reach the conversion to int, which is undefined
    // for it. Positive infinity would come out as the highest level.
    if (!std::isfinite(points))
        return 1;
    // Fractions of a point don't count: 11.9 becomes 11 and stays at level 1.
    const double whole = std::trunc(points);
    // This also catches negative totals, so the square root never sees one.
    if (whole < 12)
        return 1;
    // Level n starts at 12 * n * n points: 47 gives sqrt(3.92), so 1, and 48 gives sqrt(4), so 2.
    // The cap is reached at 750000 points. It is applied while the value is still a double,
    // because a huge one would not fit an int.
    return int(std::min(std::floor(std::sqrt(whole / 12)), double(highestLevel)));
}

QString Vellmoras::pictureName(const QString &id)
{
    if (id == lampId)
        return QStringLiteral("lamp-guide");
    // replace() changes the string in place, hence the copy of the const id. "angel_eye" becomes
    // "guide-angel-eye". The id is not checked against the table.
    return QStringLiteral("guide-") + QString(id).replace(u'_', u'-');
}

QString Vellmoras::picturePath(const QString &id, bool large)
{
    return (large ? QStringLiteral(":/VellmorasLarge/") : QStringLiteral(":/Vellmoras/")) + pictureName(id) +
           QStringLiteral(".png");
}

// The lambda keeps a reference to the ledger and adds up the three amounts whenever it is called,
// so points earned later count at the next persona() call.
Vellmoras::Vellmoras(const Defaults &defaults, const EssenceLedger &essence)
    : Vellmoras(defaults, [&essence] { return essence.dusa() + essence.orlin() + essence.zovoz(); })
{}

// An empty function is allowed: persona() then reckons with 0 points, which is level 1.
Vellmoras::Vellmoras(const Defaults &defaults, std::function<double()> essencePoints)
    : m_defaults(defaults)
    , m_essencePoints(std::move(essencePoints))
{}

QString Vellmoras::nickname() const
{
    // Trimming here makes a nickname of blanks count as none, so currentName() falls back to the
    // figure's name.
    return m_defaults.text(nicknameKey).value_or(QString()).trimmed();
}

// Returns the stored id unchecked, and it may match no figure. Callers pass it through guide()
// before using it.
QString Vellmoras::chosenGuide() const
{
    return m_defaults.text(guideKey).value_or(lampId);
}

QString Vellmoras::currentName() const
{
    const QString given = nickname();
    return given.isEmpty() ? guide(chosenGuide()).name : given;
}

QString Vellmoras::currentGuide() const
{
    // The detour through the table replaces an unknown stored id with the lamp's.
    return guide(chosenGuide()).id;
}

// Gives nothing in three cases: no persona stored, an id not in the table, or a level still too
// low. With the warrior chosen, 4799 points give level 19 and no persona; 4800 give level 20 and
// the warrior.
std::optional<Vellmoras::Persona> Vellmoras::persona() const
{
    const QString id = m_defaults.text(personaKey).value_or(QString());
    for (const Persona &persona : personas()) {
        if (persona.id != id)
            continue;
        // A locked persona stays chosen and comes into force by itself once the level is reached.
        if (journeyLevel(m_essencePoints ? m_essencePoints() : 0) >= persona.minLevel)
            return persona;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> Vellmoras::personaLead() const
{
    if (const auto inForce = persona())
        return QStringLiteral("[VELLMORA PERSONALITY] ") + inForce->manner;
    return std::nullopt;
}

QString Vellmoras::currentVoice() const
{
    // An explicit choice is returned as stored, without a look at voices(), and it outranks a
    // persona that unlocks later.
    if (const auto chosen = m_defaults.text(voiceKey))
        return *chosen;
    // With Rex and the monk chosen and no explicit voice, level 9 still gives Rex's "ash"; from
    // level 10 on it is the monk's "sage".
    if (const auto inForce = persona())
        return inForce->voice;
    return guide(chosenGuide()).voice;
}

QImage Vellmoras::picture(const QString &id, bool large)
{
    // Both sizes share one cache, so the large one needs its own key: "owl" and "owl:L".
    const QString key = large ? id + QStringLiteral(":L") : id;
    if (const auto cached = m_art.constFind(key); cached != m_art.constEnd())
        return *cached;
    QImage image(picturePath(id, large));
    if (image.isNull()) {
        // Not kept, so the next request tries again.
        Log::write(QStringLiteral("vellmora picture missing: ") + pictureName(id));
        return {};
    }
    // QImage shares its pixels between copies until one is modified, so the cached and the
    // returned image cost the memory of one.
    m_art.insert(key, image);
    return image;
}
