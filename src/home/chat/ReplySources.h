#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// One line of the wisdom library: its words and who said them.
struct WisdomLine
{
    QString text;
    QString author;
};

// Recognises known texts quoted in a companion reply and names their sources: passages of the Bhagavad Gita in
// two public-domain English translations, and the lines of the wisdom library. Both sides are compared in a
// normalised form, so capitals, punctuation and line breaks do not matter. A reply's tags are worked out once
// and kept for as long as this object lives (one, made by the composition root).
class ReplySources
{
public:
    struct Tag
    {
        QString kind;            // the kind of source, as a key of the string tables
        QString label;           // scripture, verse and translation, or the author of a wisdom line
        std::optional<QUrl> url; // a public edition; the scripture passages only

        bool operator==(const Tag &) const = default;
    };

    // The wisdom library's lines, read when a reply is first looked at.
    using WisdomLines = std::function<QList<WisdomLine>()>;

    static constexpr qsizetype shortestWisdomLine = 24; // normalised; shorter lines match too easily

    explicit ReplySources(WisdomLines wisdom);

    // The sources a reply quotes: scripture passages first, in the table's order, then wisdom lines in the
    // library's order, each tag once. Empty when it quotes nothing known.
    QList<Tag> tags(const QString &reply);

    // Lower case, every character that is not a letter, a mark or a number made a space, and the words joined
    // by single spaces.
    static QString normalized(const QString &text);

private:
    WisdomLines m_wisdom;
    QHash<QString, QList<Tag>> m_cache;
};
