#include "IcuPattern.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace {

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

} // namespace

struct IcuPattern::Compiled
{
    std::unique_ptr<icu::RegexPattern> pattern;
};

IcuPattern::IcuPattern(const QString &pattern, bool caseInsensitive)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(toIcu(pattern), caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0, parseError, status));
    if (U_SUCCESS(status))
        m_pattern = std::make_unique<Compiled>(Compiled{std::move(compiled)});
}

IcuPattern::~IcuPattern() = default;
IcuPattern::IcuPattern(IcuPattern &&) noexcept = default;
IcuPattern &IcuPattern::operator=(IcuPattern &&) noexcept = default;

std::optional<IcuPattern::Match> IcuPattern::find(const QString &text) const
{
    if (!m_pattern)
        return std::nullopt;
    const icu::UnicodeString input = toIcu(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    const int32_t start = matcher->start(status);
    const int32_t end = matcher->end(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Match{start, end};
}

QString IcuPattern::replaceAll(const QString &text, const QString &with) const
{
    if (!m_pattern)
        return text;
    const icu::UnicodeString input = toIcu(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->pattern->matcher(input, status));
    if (U_FAILURE(status))
        return text;
    // The replacement is literal: the result is built from the match positions, not ICU's "$1" syntax.
    QString out;
    qsizetype last = 0;
    while (matcher->find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        out += QStringView(text).mid(last, start - last);
        out += with;
        last = end;
    }
    out += QStringView(text).mid(last);
    return out;
}

QString IcuPattern::replaceFirst(const QString &text, const QString &with) const
{
    const std::optional<Match> match = find(text);
    if (!match)
        return text;
    return text.left(match->start) + with + text.mid(match->end);
}

QString IcuPattern::escaped(const QString &literal)
{
    // \Q...\E quotes everything but a "\E" inside; that one is split so it stays literal.
    QString inner = literal;
    inner.replace(QStringLiteral("\\E"), QStringLiteral("\\E\\\\E\\Q"));
    return QStringLiteral("\\Q") + inner + QStringLiteral("\\E");
}
