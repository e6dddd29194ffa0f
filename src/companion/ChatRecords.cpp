/*
 * Turns the chat records into JSON objects and back, and repairs their text in memory. Each
 * fromJson() wraps its value in one JsonReader, fills a record member by member and leaves it to
 * result() whether the caller gets that record or nothing. Each toJson() writes the required
 * members first and then adds the optional ones that are set. Both directions start at Vault and
 * pass each nested record on to its own type. The makeWellFormed() functions walk the same tree,
 * but change the texts in place.
 */
#include "ChatRecords.h"

#include "Json.h"
#include "JsonReader.h"
#include "Language.h"
#include "Text.h"

#include <QJsonArray>
#include <QTextBoundaryFinder>

namespace Chat {

namespace {

QJsonArray texts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

void wellFormed(QString &text)
{
    Text::makeWellFormed(text);
}

void wellFormed(QStringList &list)
{
    for (QString &text : list)
        Text::makeWellFormed(text);
}

// Handles an optional text or list and leaves an absent value absent. The overloads for QString
// and QStringList have to be declared above this template: argument-dependent lookup would not
// find them in this unnamed namespace when it is instantiated.
template <typename T> void wellFormed(std::optional<T> &value)
{
    if (value)
        wellFormed(*value);
}

} // namespace

// Fills the aggregate by position. The five empty braces leave council, specialist, opener,
// pictureOffer and picture unset, and a caller that needs one assigns it afterwards, as the store
// does with a reply's council. A member added in the middle of Message shifts the values here.
Message Message::fresh(const QString &role, const QString &content, const QDateTime &at)
{
    return Message{Json::newId(), role, content, at, {}, {}, {}, {}, {}};
}

std::optional<Message> Message::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    // Braced initialisers run left to right and bind by position, so these reads must follow the
    // order of the members in Message. specialist, pictureOffer and picture share one type:
    // swapping two of them would still compile and would put the texts in the wrong members.
    Message message{read.id(u"id"),
                    read.text(u"role"),
                    read.text(u"content"),
                    read.date(u"at"),
                    read.optionalTextList(u"council"),
                    read.optionalText(u"specialist"),
                    read.optionalBoolean(u"opener"),
                    read.optionalText(u"pictureOffer"),
                    read.optionalText(u"picture")};
    return read.result(std::move(message), error);
}

QJsonObject Message::toJson() const
{
    // The required members are written even when empty, so an empty content still appears as a
    // text. Only optionals may be left out.
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("role"), role},
                       {QStringLiteral("content"), content},
                       {QStringLiteral("at"), Json::fromDate(at)}};
    Json::insertIfPresent(object, QStringLiteral("council"), council);
    Json::insertIfPresent(object, QStringLiteral("specialist"), specialist);
    Json::insertIfPresent(object, QStringLiteral("opener"), opener);
    Json::insertIfPresent(object, QStringLiteral("pictureOffer"), pictureOffer);
    Json::insertIfPresent(object, QStringLiteral("picture"), picture);
    return object;
}

// Counts graphemes up to the 49th boundary. A text of 48 letters reaches 48, finds no further
// boundary and comes back whole; one of 60 letters notes the cut at 48, stops at 49 and returns 48
// letters and the ellipsis. Assistant messages in front are skipped, and an empty user message
// gives an empty title.
QString Thread::title() const
{
    for (const Message &message : messages) {
        if (message.role != QLatin1String("user"))
            continue;
        const QString &text = message.content;
        // Characters as the user sees them: an emoji sequence or a letter with its accents counts once.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        int count = 0;
        qsizetype cut = -1;
        while (finder.toNextBoundary() != -1) {
            ++count;
            if (count == 48)
                cut = finder.position();
            // Only a 49th character proves that something is cut off. Returning here also spares a
            // long message from being scanned to its end.
            if (count == 49)
                return text.left(cut) + QChar(0x2026);
        }
        return text;
    }
    return ::tr("New conversation");
}

// Openers and call headings have the assistant role, so a thread holding only those counts as
// unused. ChatStore::newThread() relies on this when it picks a thread to clear and use again.
bool Thread::hasUserMessage() const
{
    return std::any_of(messages.cbegin(), messages.cend(),
                       [](const Message &message) { return message.role == QLatin1String("user"); });
}

std::optional<Thread> Thread::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    // Every message goes through Message::fromJson(). As in Message, the order of the reads has to
    // match the order of the members.
    Thread thread{read.id(u"id"),
                  read.list<Message>(u"messages", &Message::fromJson),
                  read.date(u"updated"),
                  read.boolean(u"remembered"),
                  read.optionalInteger(u"savedCount"),
                  read.optionalText(u"support")};
    return read.result(std::move(thread), error);
}

QJsonObject Thread::toJson() const
{
    QJsonObject object{
        {QStringLiteral("id"), id},
        {QStringLiteral("messages"), Json::encodeList(messages, [](const Message &r) { return r.toJson(); })},
        {QStringLiteral("updated"), Json::fromDate(updated)},
        {QStringLiteral("remembered"), remembered}};
    Json::insertIfPresent(object, QStringLiteral("savedCount"), savedCount);
    Json::insertIfPresent(object, QStringLiteral("support"), support);
    return object;
}

std::optional<FollowUp> FollowUp::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    FollowUp followUp{read.id(u"id"),    read.text(u"about"), read.text(u"on"),
                      read.text(u"ask"), read.text(u"state"), read.boolean(u"shown")};
    return read.result(std::move(followUp), error);
}

QJsonObject FollowUp::toJson() const
{
    return {{QStringLiteral("id"), id},   {QStringLiteral("about"), about}, {QStringLiteral("on"), on},
            {QStringLiteral("ask"), ask}, {QStringLiteral("state"), state}, {QStringLiteral("shown"), shown}};
}

std::optional<Note> Note::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    // themes, commitments, helped and preferences are four lists of the same type in a row, so the
    // compiler would not notice two of them changing places here.
    Note note{read.id(u"id"),
              read.date(u"at"),
              read.text(u"summary"),
              read.textList(u"themes"),
              read.textList(u"commitments"),
              read.textList(u"helped"),
              read.textList(u"preferences"),
              read.boolean(u"sensitive"),
              read.optionalId(u"thread"),
              read.optionalTextList(u"people"),
              read.optionalList<FollowUp>(u"followUps", &FollowUp::fromJson)};
    return read.result(std::move(note), error);
}

QJsonObject Note::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("at"), Json::fromDate(at)},
                       {QStringLiteral("summary"), summary},
                       {QStringLiteral("themes"), texts(themes)},
                       {QStringLiteral("commitments"), texts(commitments)},
                       {QStringLiteral("helped"), texts(helped)},
                       {QStringLiteral("preferences"), texts(preferences)},
                       {QStringLiteral("sensitive"), sensitive}};
    Json::insertIfPresent(object, QStringLiteral("thread"), thread);
    Json::insertIfPresent(object, QStringLiteral("people"), people);
    // Written by hand because each entry needs its own toJson(). A list that is present but empty
    // is still written as an empty array, so it reads back as present and the note compares equal
    // to the one saved.
    if (followUps)
        object.insert(QStringLiteral("followUps"),
                      Json::encodeList(*followUps, [](const FollowUp &r) { return r.toJson(); }));
    return object;
}

std::optional<Profile> Profile::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Profile profile{read.optionalDate(u"metAt"),        read.text(u"callMe"),
                    read.text(u"broughtHere"),          read.text(u"hope"),
                    read.optionalText(u"birthday"),     read.optionalTextList(u"about"),
                    read.optionalTextList(u"aboutFrom")};
    return read.result(std::move(profile), error);
}

QJsonObject Profile::toJson() const
{
    QJsonObject object{{QStringLiteral("callMe"), callMe},
                       {QStringLiteral("broughtHere"), broughtHere},
                       {QStringLiteral("hope"), hope}};
    // metAt is the first member of the struct but is inserted late because it is optional. That
    // does not affect the stored form, as QJsonObject keeps its keys sorted.
    Json::insertIfPresent(object, QStringLiteral("metAt"), metAt);
    Json::insertIfPresent(object, QStringLiteral("birthday"), birthday);
    Json::insertIfPresent(object, QStringLiteral("about"), about);
    Json::insertIfPresent(object, QStringLiteral("aboutFrom"), aboutFrom);
    return object;
}

std::optional<Vault> Vault::fromJson(const QJsonValue &json, QString *error)
{
    JsonReader read(json);
    Vault vault{read.list<Thread>(u"threads", &Thread::fromJson), read.list<Note>(u"notes", &Note::fromJson),
                read.optionalRecord<Profile>(u"profile", &Profile::fromJson)};
    return read.result(std::move(vault), error);
}

QJsonObject Vault::toJson() const
{
    QJsonObject object{
        {QStringLiteral("threads"), Json::encodeList(threads, [](const Thread &r) { return r.toJson(); })},
        {QStringLiteral("notes"), Json::encodeList(notes, [](const Note &r) { return r.toJson(); })}};
    // Without a profile the key is left out altogether, which optionalRecord() in fromJson() reads
    // back as none.
    if (profile)
        object.insert(QStringLiteral("profile"), profile->toJson());
    return object;
}

// The id is left alone, since messages are looked up by it. A new text member of Message has to be
// added here too, or it would skip the repair.
void makeWellFormed(Message &message)
{
    wellFormed(message.role);
    wellFormed(message.content);
    wellFormed(message.council);
    wellFormed(message.specialist);
    wellFormed(message.pictureOffer);
    wellFormed(message.picture);
}

void makeWellFormed(Note &note)
{
    wellFormed(note.summary);
    wellFormed(note.themes);
    wellFormed(note.commitments);
    wellFormed(note.helped);
    wellFormed(note.preferences);
    wellFormed(note.thread);
    wellFormed(note.people);
    // Iterates by reference so that the stored entries change. Going through the non-const list
    // also detaches it, so other copies of the note that share the data keep their texts.
    if (note.followUps) {
        for (FollowUp &followUp : *note.followUps) {
            wellFormed(followUp.about);
            wellFormed(followUp.on);
            wellFormed(followUp.ask);
            wellFormed(followUp.state);
        }
    }
}

void makeWellFormed(Profile &profile)
{
    wellFormed(profile.callMe);
    wellFormed(profile.broughtHere);
    wellFormed(profile.hope);
    wellFormed(profile.birthday);
    wellFormed(profile.about);
    wellFormed(profile.aboutFrom);
}

void makeWellFormed(Vault &vault)
{
    for (Thread &thread : vault.threads) {
        for (Message &message : thread.messages)
            makeWellFormed(message);
        // Threads have no overload of their own, so their one free text besides the messages is
        // repaired here.
        wellFormed(thread.support);
    }
    for (Note &note : vault.notes)
        makeWellFormed(note);
    if (vault.profile)
        makeWellFormed(*vault.profile);
}

} // namespace Chat
