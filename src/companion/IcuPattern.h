#pragma once

#include <QString>

#include <memory>
#include <optional>

// A regular expression of the ICU engine, so word boundaries, \s and case folding follow Unicode the way
// the conversation's texts expect. Positions are UTF-16 indices, the same as QString's.
class IcuPattern
{
public:
    struct Match
    {
        qsizetype start = 0;
        qsizetype end = 0;
    };

    // An invalid pattern matches nothing.
    explicit IcuPattern(const QString &pattern, bool caseInsensitive = false);
    ~IcuPattern();
    IcuPattern(IcuPattern &&) noexcept;
    IcuPattern &operator=(IcuPattern &&) noexcept;

    bool isValid() const { return m_pattern != nullptr; }
    // The first match in text, when there is one.
    std::optional<Match> find(const QString &text) const;
    bool matches(const QString &text) const { return find(text).has_value(); }
    // Every match replaced by a literal text.
    QString replaceAll(const QString &text, const QString &with) const;
    // The text with its first match replaced by a literal text.
    QString replaceFirst(const QString &text, const QString &with) const;

    // Text that matches itself literally inside a pattern.
    static QString escaped(const QString &literal);

private:
    struct Compiled; // the ICU pattern, kept out of this header
    std::unique_ptr<Compiled> m_pattern;
};
