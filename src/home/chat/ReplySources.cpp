/*
 * Finds known passages and library lines in a reply by searching for their normalised words in its
 * normalised text. The result is stored under the reply's exact text, so a repeated call neither
 * searches nor asks for the wisdom lines again.
 */
#include "ReplySources.h"

using namespace Qt::StringLiterals;

namespace {

struct GitaPassage
{
    // Must be written just as normalized() would leave it, or it can never match: "one's own"
    // stands here as "one s own", since the apostrophe becomes a space.
    const char *phrase; // normalised
    const char *verse;
    bool arnold; // the 1885 translation; else the 1882 one
};

// The known passages, in the order their tags are given.
constexpr GitaPassage gitaPassages[] = {
    {"his own task as he may even though he fail", "3.35", true},
    {"better thine own work is though done with fault", "18.47", true},
    {"thy motive not the fruit which comes from them", "2.47", true},
    {"arjuna sank upon his chariot seat", "1.47", true},
    {"your business is with action alone", "2.47", false},
    {"one s own duty though defective is better than another s duty well performed", "3.35", false},
    {"performing the duty prescribed by nature one does not incur sin", "18.47", false},
    {"contaminated by the taint of helplessness", "2.7", false},
};

const char *const scriptureKind = QT_TRID_NOOP("Belief · Hindu tradition");
const char *const wisdomKind = QT_TRID_NOOP("From the Torvanel library");

// Combining marks count as part of a word; made into spaces, they would split words in scripts
// that write vowels or accents as marks.
bool keptInNormalForm(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return QChar::isLetterOrNumber(c);
    }
}

} // namespace

ReplySources::ReplySources(WisdomLines wisdom)
    : m_wisdom(std::move(wisdom))
{}

QString ReplySources::normalized(const QString &text)
{
    const QString lower = text.toLower();
    QString spaced;
    spaced.reserve(lower.size());
    // Goes by whole code points, because half of a surrogate pair would not be recognised as a
    // letter.
    for (const char32_t c : lower.toUcs4()) {
        if (keptInNormalForm(c))
            spaced.append(QChar::fromUcs4(c));
        else
            spaced.append(u' ');
    }
    return spaced.split(u' ', Qt::SkipEmptyParts).join(u' ');
}

QList<ReplySources::Tag> ReplySources::tags(const QString &reply)
{
    if (const auto cached = m_cache.constFind(reply); cached != m_cache.cend())
        return *cached;
    const QString said = normalized(reply);
    QList<Tag> found;
    const auto add = [&found](Tag tag) {
        // Two quoted lines by the same author make equal tags, of which one is kept.
        if (!found.contains(tag))
            found.append(std::move(tag));
    };
    for (const GitaPassage &passage : gitaPassages) {
        if (!said.contains(QLatin1String(passage.phrase)))
            continue;
        const QString credit = passage.arnold ? u"Edwin Arnold, 1885"_s : u"Kashinath Trimbak Telang, 1882"_s;
        const QUrl edition = passage.arnold ? QUrl(u"https://www.gutenberg.org/ebooks/2388"_s)
                                            : QUrl(u"https://sacred-texts.com/hin/sbe08/index.htm"_s);
        add({QString::fromUtf8(scriptureKind),
             u"Bhagavad Gita "_s + QString::fromLatin1(passage.verse) + u" · "_s + credit, edition});
    }
    // An empty function must not be called, and a reply without letters, marks or numbers has
    // nothing to search.
    if (!said.isEmpty() && m_wisdom) {
        for (const WisdomLine &line : m_wisdom()) {
            const QString words = normalized(line.text);
            // The length is measured after normalising, so punctuation does not help a short line
            // reach 24.
            if (words.size() >= shortestWisdomLine && said.contains(words))
                add({QString::fromUtf8(wisdomKind), line.author, std::nullopt});
        }
    }
    m_cache.insert(reply, found);
    return found;
}
