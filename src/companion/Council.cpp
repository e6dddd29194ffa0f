#include "Council.h"

#include "Defaults.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Council {

std::optional<Roster> Roster::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!object.value(u"name").isString() || !object.value(u"tiers").isObject() ||
        !object.value(u"template").isArray() || !object.value(u"members").isArray())
        return std::nullopt;
    Roster roster;
    for (const QJsonValue &id : object.value(u"template").toArray()) {
        if (!id.isString())
            return std::nullopt;
        roster.templateIds << id.toString();
    }
    for (const QJsonValue &value : object.value(u"members").toArray()) {
        const QJsonObject member = value.toObject();
        if (!member.value(u"id").isString() || !member.value(u"name").isString())
            return std::nullopt;
        roster.members << Member{member.value(u"id").toString(), member.value(u"name").toString()};
    }
    return roster;
}

const std::optional<Roster> &roster()
{
    static const std::optional<Roster> loaded = [] {
        QFile file(QStringLiteral(":/council.json"));
        return file.open(QIODevice::ReadOnly) ? Roster::fromJson(file.readAll()) : std::nullopt;
    }();
    return loaded;
}

QList<Member> members(const std::optional<Roster> &roster, const QStringList &chosenIds)
{
    if (!roster)
        return {};
    QHash<QString, Member> byId;
    for (const Member &member : roster->members)
        byId.insert(member.id, member);
    const auto mapped = [&byId](const QStringList &ids) {
        QList<Member> result;
        for (const QString &id : ids)
            if (byId.contains(id))
                result << byId.value(id);
        return result;
    };
    const QList<Member> chosen = mapped(chosenIds);
    return chosen.size() >= 3 ? chosen : mapped(roster->templateIds);
}

QList<Member> members(const Defaults &defaults)
{
    return members(roster(), defaults.textList(QStringLiteral("councilMemberIds")).value_or(QStringList()));
}

} // namespace Council
