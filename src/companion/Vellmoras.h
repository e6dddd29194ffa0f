#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Defaults;
class EssenceLedger;

// The companion's figures, personas and speech voices, and the user's choice among them: which figure, what the
// companion is called, which persona is in force, which voice speaks and which picture to draw. The choice lives in
// the settings "vellmoraGuide", "vellmoraNickname", "vellmoraPersona" and "vellmoraVoice", read afresh at every
// call, so a change made anywhere applies to the next one. GUI thread.
class Vellmoras
{
public:
    // One figure. kind and note are English keys, translated where they are shown.
    struct Guide
    {
        QString id; // stored in the settings, and names the figure's pictures
        QString name;
        QString kind;
        QString note;
        QString voice;
        bool sacred = false;

        bool operator==(const Guide &other) const = default;
    };

    // One manner of talking. name and note are English keys, translated where they are shown; manner goes to the
    // server as it is.
    struct Persona
    {
        QString id;
        QString name;
        QString note;
        QString voice;
        QString manner;
        int minLevel = 1; // the Journey level that unlocks it

        bool operator==(const Persona &other) const = default;
    };

    // One of the server's speech voices: the id it is asked for by, and the name the user picks it by.
    struct Voice
    {
        QString id;
        QString name;

        bool operator==(const Voice &other) const = default;
    };

    // The 26 figures in the picker's order: 14 plain, then 12 sacred.
    static const QList<Guide> &all();
    static const QList<Persona> &personas();
    static const QList<Voice> &voices();

    // The figure with this id; the lamp when there is none.
    static const Guide &guide(const QString &id);
    // The voice's display name; an id not in the table as it is.
    static QString voiceName(const QString &voiceId);
    // The Journey level of a number of essence points: 1 below 12, else the whole square root of points / 12, at
    // most 250. Points that are not a finite number give 1.
    static int journeyLevel(double points);
    // The picture's file name without folder and extension: "lamp-guide", else "guide-" and the id with "-" for "_".
    static QString pictureName(const QString &id);
    // The picture's resource path: ":/Vellmoras/<name>.png", or in ":/VellmorasLarge/" for the large one.
    static QString picturePath(const QString &id, bool large);

    // Reads the choice from defaults and the essence points from the ledger; both outlive this.
    Vellmoras(const Defaults &defaults, const EssenceLedger &essence);
    // For tests: the essence points from a function.
    Vellmoras(const Defaults &defaults, std::function<double()> essencePoints);

    // The name the user gave the companion, without surrounding white space; empty when none.
    QString nickname() const;
    // What the companion is called everywhere: the nickname, else the chosen figure's name.
    QString currentName() const;
    // The chosen figure's id; the lamp's when none, or one that does not exist, is chosen.
    QString currentGuide() const;
    // The chosen persona when the user's Journey level has reached it.
    std::optional<Persona> persona() const;
    // The line that tells the server the persona's manner.
    std::optional<QString> personaLead() const;
    // The voice to speak with: the one chosen explicitly, else the persona's, else the figure's.
    QString currentVoice() const;
    // The figure's picture; a null image when it is missing, with a log line. Loaded pictures are kept.
    QImage picture(const QString &id, bool large);

private:
    QString chosenGuide() const;

    const Defaults &m_defaults;
    std::function<double()> m_essencePoints;
    QHash<QString, QImage> m_art;
};
