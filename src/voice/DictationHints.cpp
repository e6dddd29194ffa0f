/*
 * Supplies hint words for speech recognition from two sources: a vocabulary built once and kept,
 * and words taken from the front window at each call. The window's words are returned to the
 * caller, not stored here.
 */
#include "DictationHints.h"

#include "FrontWindow.h"

#include <QRegularExpression>
#include <QSet>

DictationHints::DictationHints(std::shared_ptr<FrontWindow> frontWindow, std::function<QStringList()> councilNames)
    : m_frontWindow(std::move(frontWindow))
    , m_councilNames(std::move(councilNames))
{}

DictationHints::~DictationHints() = default;

QStringList DictationHints::vocabulary() const
{
    // The names are asked for once; later calls return the kept list, even if the callback would
    // by then answer differently.
    if (!m_vocabulary) {
        QStringList words = m_councilNames ? m_councilNames() : QStringList();
        words << QStringLiteral("Vellmora") << QStringLiteral("Ridid") << QStringLiteral("Rudiz Ov")
              << QStringLiteral("Essence") << QStringLiteral("Torvanel") << QStringLiteral("dusa orlin")
              << QStringLiteral("Council of 33") << QStringLiteral("SPANE");
        m_vocabulary = words;
    }
    return *m_vocabulary;
}

QStringList DictationHints::contextFromScreen() const
{
    if (!m_frontWindow)
        return {};
    const std::optional<FrontWindow::Info> front = m_frontWindow->current();
    if (!front)
        return {};
    return contextWords(front->applicationName, front->title);
}

QStringList DictationHints::contextWords(const QString &applicationName, const QString &windowTitle)
{
    QStringList words;
    if (!applicationName.isEmpty())
        words << applicationName;
    if (!windowTitle.isEmpty()) {
        // The title goes in whole, cut to 80 characters, before its single words, which come from
        // the uncut title.
        words << windowTitle.left(80);
        // Splits at anything that is neither a letter nor a digit in any script.
        static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
        for (const QString &piece : windowTitle.split(separators, Qt::SkipEmptyParts))
            if (piece.size() > 3)
                words << piece;
    }
    QStringList unique;
    QSet<QString> seen;
    for (const QString &word : std::as_const(words)) {
        // Duplicates are found regardless of case, and the first spelling stays. Application
        // "Notes" with title "notes - Plan 2025" gives "Notes", "notes - Plan 2025", "Plan",
        // "2025".
        const QString key = word.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        unique << word;
    }
    // Cut after duplicates are gone, so they use up none of the 20 places; the application and
    // title come first and survive.
    return unique.mid(0, 20);
}
