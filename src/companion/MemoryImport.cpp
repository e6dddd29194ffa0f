#include "MemoryImport.h"

#include "IcuPattern.h"
#include "Text.h"

namespace MemoryImport {

namespace {

bool isNewline(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Each newline character ends a line by itself, so CR LF leaves an empty line between them.
QStringList lines(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isNewline(text.at(i))) {
            result.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    result.append(text.mid(start));
    return result;
}

// An assistant's filler: a plain prefix test, no word boundary.
bool isChatter(const QString &fact)
{
    static constexpr const char *phrases[] = {
        "sure",      "here's",       "here is",       "here are",      "of course", "certainly", "absolutely",
        "based on",  "i don't have", "i do not have", "let me know",   "i hope",    "feel free", "is there anything",
        "these are", "this is what", "below is",      "great question"};
    const QString lower = fact.toLower();
    for (const char *phrase : phrases) {
        if (lower.startsWith(QLatin1String(phrase)))
            return true;
    }
    return false;
}

} // namespace

const QList<App> &apps()
{
    static const QList<App> list{
        {QStringLiteral("chatgpt"), QStringLiteral("ChatGPT"), QUrl(QStringLiteral("https://chatgpt.com/"))},
        {QStringLiteral("claude"), QStringLiteral("Claude"), QUrl(QStringLiteral("https://claude.ai/new"))},
        {QStringLiteral("gemini"), QStringLiteral("Gemini"), QUrl(QStringLiteral("https://gemini.google.com/app"))},
        {QStringLiteral("grok"), QStringLiteral("Grok"), QUrl(QStringLiteral("https://grok.com/"))},
        {QStringLiteral("perplexity"), QStringLiteral("Perplexity"),
         QUrl(QStringLiteral("https://www.perplexity.ai/"))},
        {QStringLiteral("copilot"), QStringLiteral("Copilot"), QUrl(QStringLiteral("https://copilot.microsoft.com/"))},
        {QStringLiteral("meta"), QStringLiteral("Meta AI"), QUrl(QStringLiteral("https://www.meta.ai/"))},
    };
    return list;
}

QString question()
{
    return QStringLiteral(
        "I'm moving to a new assistant. Please list everything you remember or know about me from your memory and "
        "our conversations: what to call me, what I do, the people who matter to me, my goals and values, what I'm "
        "working on, my habits and routines, my interests, anything about my wellbeing I've shared, and how I like "
        "to be spoken to. One fact per line, each starting with \"- \". Leave out passwords, account numbers, "
        "addresses and anything you're unsure of.");
}

QStringList facts(const QString &answer)
{
    // The marker class holds seven characters, U+25AA and the text-style selector U+FE0E among them. The
    // engine matches code points, so the square written with its selector ("\u25aa\ufe0e") is one marker too.
    const IcuPattern marker(QStringLiteral("^([-*\u2022\u00b7\u25e6\ufe0e]|\u25aa\ufe0e?|\\d+[.)])\\s+"));
    QStringList accepted;
    for (const QString &line : lines(answer)) {
        const QString trimmed = Text::trimSpaces(line);
        if (trimmed.isEmpty() || trimmed.startsWith(u'#') || trimmed.startsWith(QLatin1String("```")))
            continue;
        const bool listItem = marker.matches(trimmed);
        QString fact = marker.replaceFirst(trimmed, QString());
        fact.remove(QStringLiteral("**"));
        fact.remove(QStringLiteral("__"));
        fact.remove(u'`');
        fact = Text::trimSpaces(fact);
        const qsizetype length = Text::characterCount(fact);
        if (fact.endsWith(u':') && length < 40)
            continue;
        if (!listItem) {
            const bool boldHeading = trimmed.startsWith(QLatin1String("**")) && trimmed.endsWith(QLatin1String("**"));
            const bool shortLabel = length <= 39 && !fact.contains(u'.') && !fact.contains(u',');
            if (boldHeading || shortLabel || isChatter(fact))
                continue;
        }
        if (length < 6)
            continue;
        if (length >= 221)
            fact = Text::trimSpaces(Text::firstCharacters(fact, 220)) + QStringLiteral("\u2026");
        const bool repeated = std::any_of(accepted.cbegin(), accepted.cend(), [&fact](const QString &kept) {
            return kept.compare(fact, Qt::CaseInsensitive) == 0;
        });
        if (!repeated)
            accepted.append(fact);
    }
    return accepted.mid(0, factLimit);
}

} // namespace MemoryImport
