/*
 * Keeps the texts and symbol of each space in one constant table. The getters find their row by
 * the id's number through entry(), while fromRaw() searches the rows by stored text.
 */
#include "Space.h"

#include <QStringView>

#include <array>

namespace {

struct Entry
{
    Space::Id space;
    QStringView raw;
    QStringView title;
    QStringView subtitle;
    QStringView symbol;
};

// The rows must follow the order of Space::Id, because entry() uses the id as an index: Library is
// 2 and reads the third row. A new id needs a row here, a larger array size and a place in all().
constexpr std::array<Entry, 4> spaces{{
    {Space::Id::Today, u"today", u"Today", u"Your intention and your day", u"sun.horizon"},
    {Space::Id::Vellmora, u"vellmora", u"Vellmora", u"Talk, call, or look at your screen together",
     u"bubble.left.and.text.bubble.right"},
    {Space::Id::Library, u"library", u"Library", u"Wisdom Scroll, prayers, breathing, minds and guides", u"books.vertical"},
    {Space::Id::You, u"you", u"You", u"Values, goals, dharma and people", u"person.crop.circle"},
}};

const Entry &entry(Space::Id space)
{
    return spaces.at(static_cast<std::size_t>(space));
}

} // namespace

QList<Space::Id> Space::all()
{
    return {Id::Today, Id::Vellmora, Id::Library, Id::You};
}

QString Space::raw(Id space)
{
    return entry(space).raw.toString();
}

std::optional<Space::Id> Space::fromRaw(const QString &raw)
{
    for (const Entry &each : spaces) {
        if (each.raw == raw)
            return each.space;
    }
    return std::nullopt;
}

QString Space::title(Id space)
{
    return entry(space).title.toString();
}

QString Space::subtitle(Id space)
{
    return entry(space).subtitle.toString();
}

QString Space::symbol(Id space)
{
    return entry(space).symbol.toString();
}
