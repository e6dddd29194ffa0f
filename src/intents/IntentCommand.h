#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Intents;

// An action asked for on the command line: `rudiz-ov`, `quibra`, `talk --about TEXT`, `set-intention TEXT`,
// `zovoz-score` or `block-front`. A later start forwards it to the running app, which performs it.
struct IntentCommand
{
    enum class Verb { RudizOv, Quibra, Talk, SetIntention, ZovozScore, BlockFront };

    Verb verb = Verb::RudizOv;
    std::optional<QString> parameter; // the talk's subject or the intention

    // The first verb among the arguments (without the program's name) and its parameter; none without a verb.
    static std::optional<IntentCommand> parse(const QStringList &arguments);

    // The talk and the intention need their text.
    bool needsParameter() const { return verb == Verb::Talk || verb == Verb::SetIntention; }
    bool missingParameter() const { return needsParameter() && (!parameter || parameter->isEmpty()); }
    // The question that asks for the missing text.
    QString prompt() const;
    // Why the command is refused before it goes anywhere: its text is longer than its field. None when it fits.
    std::optional<QString> refusal() const;
    // The arguments that start this command again.
    QStringList arguments() const;
    // Performs the command; answers its text.
    QString perform(Intents &intents) const;

    bool operator==(const IntentCommand &other) const = default;
};
