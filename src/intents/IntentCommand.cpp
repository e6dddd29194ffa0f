/*
 * Turns command-line arguments into an action, writes an action back as arguments, and carries it
 * out on Intents. parse and arguments share one word table, so both directions agree on the verbs'
 * spelling. refusal applies the same length checks that Intents repeats when the command is
 * performed.
 */
#include "IntentCommand.h"

#include "Intents.h"
#include "Language.h"

namespace {

struct Word
{
    const char *text;
    IntentCommand::Verb verb;
};

// Words are compared whole and case-sensitively. A verb missing from this table could be neither
// parsed nor written out again.
constexpr Word words[] = {
    {"rudiz-ov", IntentCommand::Verb::RudizOv},
    {"quibra", IntentCommand::Verb::Quibra},
    {"talk", IntentCommand::Verb::Talk},
    {"set-intention", IntentCommand::Verb::SetIntention},
    {"zovoz-score", IntentCommand::Verb::ZovozScore},
    {"block-front", IntentCommand::Verb::BlockFront},
};

const QString aboutOption = QStringLiteral("--about");

} // namespace

std::optional<IntentCommand> IntentCommand::parse(const QStringList &arguments)
{
    // The first argument that equals a verb decides, and whatever stands before it is skipped.
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        for (const Word &word : words) {
            if (arguments[at] != QLatin1String(word.text))
                continue;
            IntentCommand command{word.verb, std::nullopt};
            const QStringList rest = arguments.mid(at + 1);
            if (word.verb == Verb::Talk) {
                // A later --about replaces an earlier one, and one at the very end without a value
                // sets nothing. For "--about=rain" the cut falls after 7 + 1 characters and leaves
                // "rain".
                for (qsizetype i = 0; i < rest.size(); ++i) {
                    if (rest[i] == aboutOption && i + 1 < rest.size())
                        command.parameter = rest[i + 1];
                    else if (rest[i].startsWith(aboutOption + QLatin1Char('=')))
                        command.parameter = rest[i].mid(aboutOption.size() + 1);
                }
            } else if (word.verb == Verb::SetIntention && !rest.isEmpty()) {
                // Unquoted words belong together.
                command.parameter = rest.join(QLatin1Char(' '));
            }
            return command;
        }
    }
    return std::nullopt;
}

QString IntentCommand::prompt() const
{
    return verb == Verb::Talk ? ::tr("What would you like to talk about?")
                              : ::tr("What's your one intention for today?");
}

std::optional<QString> IntentCommand::refusal() const
{
    // An absent text is not refused here; missingParameter reports that case.
    if (!parameter)
        return std::nullopt;
    if (verb == Verb::Talk)
        return Intents::talkRefusal(*parameter);
    if (verb == Verb::SetIntention)
        return Intents::intentionRefusal(*parameter);
    return std::nullopt;
}

QStringList IntentCommand::arguments() const
{
    for (const Word &word : words) {
        if (word.verb != verb)
            continue;
        // The text is added as one argument, so its spaces survive without quoting. Verbs that
        // take no text drop the parameter.
        QStringList list{QString::fromLatin1(word.text)};
        if (parameter && verb == Verb::Talk)
            list << aboutOption << *parameter;
        else if (parameter && verb == Verb::SetIntention)
            list << *parameter;
        return list;
    }
    return {};
}

QString IntentCommand::perform(Intents &intents) const
{
    switch (verb) {
    case Verb::RudizOv:
        return intents.rudizOv();
    case Verb::Quibra:
        return intents.quibra();
    case Verb::Talk:
        return intents.talk(parameter.value_or(QString()));
    case Verb::SetIntention:
        // A missing intention is passed on as an empty text, which Intents answers with a request
        // for one and does not store.
        return intents.setIntention(parameter.value_or(QString()));
    case Verb::ZovozScore:
        return intents.zovozScore();
    case Verb::BlockFront:
        return intents.blockFront();
    }
    return {};
}
