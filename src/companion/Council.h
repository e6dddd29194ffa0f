#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Defaults;

// The Council: figures from a fixed roster, of whom the user chooses the ones that sit in on a question.
// For now only what the speech recogniser's hint words need: the members and their names.
namespace Council {

struct Member
{
    QString id;
    QString name;

    bool operator==(const Member &other) const = default;
};

struct Roster
{
    QStringList templateIds; // the default council, in order
    QList<Member> members;   // in file order

    // The roster of the application's "council.json" resource; none when it is missing or unreadable.
    static std::optional<Roster> fromJson(const QByteArray &json);
};

// The roster, read once from the resource ":/council.json" and kept; none when it is absent.
const std::optional<Roster> &roster();

// The council in force: the members chosen under "councilMemberIds" in the saved order, or, when that
// gives fewer than three, the roster's default council. Empty without a roster.
QList<Member> members(const Defaults &defaults);
QList<Member> members(const std::optional<Roster> &roster, const QStringList &chosenIds);

} // namespace Council
