// The vault's JSON read directly, without a QJsonDocument tree in between: every start reads the whole vault, a
// few MiB for a long history. The reader accepts exactly the texts that QJsonDocument followed by the records'
// fromJson() accept, with the same records and the same errors: a byte order mark at the start, the last of repeated
// members, nothing after the object; the syntax beneath is JsonCursor's.
#include "ChatRecords.h"

#include "Json.h"
#include "VaultJsonCursor.h"

#include <cmath>
#include <cstring>

namespace Chat {
namespace VaultText {
namespace {

// A member's value as read: absent, null, a value, or the reason it was refused ("$: not a string").
template <typename T> struct Member
{
    // Check looks at these in a fixed order: not present, then null, then problem, then value. A
    // value counts only when the three before it raise nothing.
    bool present = false;
    bool null = false;
    T value{};
    // The path in it starts at the value itself, "$"; each level above passes it to Json::nested()
    // with its own step, such as "$.threads" or "$[1]".
    QString problem;
};

// Two kinds of failure are kept apart throughout. A method that returns false met malformed text,
// and reading stops at once. Content that is well-formed but wrong returns true and leaves a
// problem text, and reading goes on, so that a syntax error further on can still decide the
// outcome. Objects go through record(), which collects members and then has a finish method check
// them.
class Reader : public JsonCursor
{
public:
    // The bytes are read in place through m_p and m_end, so they must stay where they are until
    // vault() has returned.
    Reader(const char *begin, const char *end)
        : JsonCursor(begin, end)
    {}

    // Good for one call per Reader, since the cursor moves forward and is not set back. With a
    // vault as the result, error is left as it was; without one, it says "not JSON" or names the
    // first member refused.
    std::optional<Vault> vault(QString *error)
    {
        static constexpr char byteOrderMark[] = "\xef\xbb\xbf";
        // The length is tested first, so that memcmp() does not look past the end of a shorter
        // text. The array itself is four bytes long with its terminator, hence the plain 3.
        if (m_end - m_p >= 3 && std::memcmp(m_p, byteOrderMark, 3) == 0)
            m_p += 3;
        space();
        std::optional<Vault> vault;
        QString problem;
        bool read = false;
        // A text that starts with anything else, or is empty, leaves read false and ends as "not
        // JSON".
        if (m_p < m_end && *m_p == '{') {
            read = record(vault, problem, &Reader::vaultMember, &Reader::finishVault);
        } else if (m_p < m_end && *m_p == '[') {
            // Well-formed, but not a vault: read as no value at all.
            read = skipValue();
            problem = QStringLiteral("$: null");
        }
        space();
        // Syntax comes before content: a complete vault followed by one more character is refused
        // here, and a problem found in a member is dropped in favour of "not JSON".
        if (!read || m_p != m_end) {
            Json::fail(error, QStringLiteral("$"), QStringLiteral("not JSON"));
            return std::nullopt;
        }
        // The text was well-formed, so an empty vault means that problem has been filled, either
        // by finishVault() or for the array above.
        if (!vault && error)
            *error = problem;
        return vault;
    }

private:
    // JSON members may come in any order and more than once, so a record can't be built while
    // reading. These structs hold one slot for each known member until the closing brace, when the
    // finish method checks them.
    struct VaultMembers
    {
        Member<QList<Thread>> threads;
        Member<QList<Note>> notes;
        // The inner optional is there because record() delivers into a std::optional, and Profile
        // arrives through it directly. Check has an overload of its own for this shape.
        Member<std::optional<Profile>> profile;
    };
    struct ThreadMembers
    {
        Member<QString> id;
        Member<QList<Message>> messages;
        Member<QDateTime> updated;
        Member<bool> remembered;
        Member<qint64> savedCount;
        Member<QString> support;
    };
    struct MessageMembers
    {
        Member<QString> id, role, content;
        Member<QDateTime> at;
        Member<QStringList> council;
        Member<QString> specialist;
        Member<bool> opener;
        Member<QString> pictureOffer, picture;
    };
    struct NoteMembers
    {
        Member<QString> id;
        Member<QDateTime> at;
        Member<QString> summary;
        Member<QStringList> themes, commitments, helped, preferences;
        Member<bool> sensitive;
        Member<QString> thread;
        Member<QStringList> people;
        Member<QList<FollowUp>> followUps;
    };
    struct FollowUpMembers
    {
        Member<QString> id, about, on, ask, state;
        Member<bool> shown;
    };
    struct ProfileMembers
    {
        Member<QDateTime> metAt;
        Member<QString> callMe, broughtHere, hope, birthday;
        Member<QStringList> about, aboutFrom;
    };

    // Checks members in the order the records' fromJson() reads them and reports the first that failed.
    class Check
    {
    public:
        // Moves the value out, so each member can be asked for once. After a failure it still
        // returns something, an empty or partial value, because the braces that build the record
        // need every field; result() then throws that record away.
        template <typename T> T required(const char *name, Member<T> &member)
        {
            // Keeps the first error: with "id" missing and "messages" null, a thread reports
            // "$.id: missing" and nothing about the messages.
            if (!m_error.isEmpty())
                return T{};
            if (!member.present)
                m_error = QStringLiteral("$.") + QLatin1String(name) + QStringLiteral(": missing");
            else if (member.null)
                m_error = QStringLiteral("$.") + QLatin1String(name) + QStringLiteral(": null");
            else if (!member.problem.isEmpty())
                m_error = Json::nested(QStringLiteral("$.") + QLatin1String(name), member.problem);
            return std::move(member.value);
        }
        // Null counts as absent here, so "support":null gives no value and no error. A value of
        // the wrong kind is still an error and refuses the whole record.
        template <typename T> std::optional<T> optional(const char *name, Member<T> &member)
        {
            if (!m_error.isEmpty() || !member.present || member.null)
                return std::nullopt;
            if (!member.problem.isEmpty()) {
                m_error = Json::nested(QStringLiteral("$.") + QLatin1String(name), member.problem);
                return std::nullopt;
            }
            return std::move(member.value);
        }
        // Chosen over the general template when the value is already an optional. The general one
        // would return an optional inside an optional, which doesn't fit the record's field.
        template <typename T> std::optional<T> optional(const char *name, Member<std::optional<T>> &member)
        {
            if (!m_error.isEmpty() || !member.present || member.null)
                return std::nullopt;
            if (!member.problem.isEmpty()) {
                m_error = Json::nested(QStringLiteral("$.") + QLatin1String(name), member.problem);
                return std::nullopt;
            }
            return std::move(member.value);
        }
        // On an error out stays empty, and that is how list() and vault() recognise a refused
        // record. T is deduced from out as well, so value has to be passed as an rvalue.
        template <typename T> void result(std::optional<T> &out, QString &problem, T &&value)
        {
            if (m_error.isEmpty())
                out = std::move(value);
            else
                problem = m_error;
        }

    private:
        // Empty as long as no member has failed; the other methods take that as leave to go on.
        QString m_error;
    };

    // N counts the terminator, so "id" has N = 3 and two bytes are compared. The size test comes
    // first and keeps memcmp() inside the key.
    template <qsizetype N> static bool is(QByteArrayView key, const char (&name)[N])
    {
        return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0;
    }

    // Records -------------------------------------------------------------------------------------------

    // Reads the object at the cursor member by member into Members, then makes the record of them.
    template <typename T, typename Members>
    bool record(std::optional<T> &out, QString &problem, bool (Reader::*member)(QByteArrayView, Members &),
                void (*finish)(Members &, std::optional<T> &, QString &))
    {
        // A fresh set for each object, on the stack: the messages inside a thread fill their own
        // and can't disturb the thread's.
        Members members;
        // False means broken syntax somewhere inside the object, so nothing is checked and out
        // stays empty.
        if (!object([&](QByteArrayView key) { return (this->*member)(key, members); }))
            return false;
        // Only after the closing brace is it known which members are missing and which of the
        // repeated ones came last.
        finish(members, out, problem);
        // True even when finish refused the record: the object was read to its end, and the caller
        // sees the refusal in the empty out.
        return true;
    }

    bool vaultMember(QByteArrayView key, VaultMembers &m)
    {
        if (is(key, "threads"))
            return list(m.threads, &Reader::thread);
        if (is(key, "notes"))
            return list(m.notes, &Reader::note);
        if (is(key, "profile"))
            return optionalRecord(m.profile, &Reader::profile);
        // Unknown members leave no trace and are no error, but their values must still be
        // well-formed JSON.
        return skipValue();
    }
    static void finishVault(VaultMembers &m, std::optional<Vault> &out, QString &problem)
    {
        Check check;
        // Braces evaluate their entries from left to right, which call parentheses would not
        // promise. The order therefore fixes two things at once: which failure is reported first,
        // and which field gets which value. Keep it in step with the fields of the record; the
        // same holds for the other finish methods.
        Vault vault{check.required("threads", m.threads), check.required("notes", m.notes),
                    check.optional("profile", m.profile)};
        check.result(out, problem, std::move(vault));
    }

    // This method and its siblings for the other records share one signature, so that list() and
    // optionalRecord() can take them as a member pointer.
    bool thread(std::optional<Thread> &out, QString &problem)
    {
        return record(out, problem, &Reader::threadMember, &Reader::finishThread);
    }
    bool threadMember(QByteArrayView key, ThreadMembers &m)
    {
        if (is(key, "id"))
            return id(m.id);
        if (is(key, "messages"))
            return list(m.messages, &Reader::message);
        if (is(key, "updated"))
            return date(m.updated);
        if (is(key, "remembered"))
            return boolean(m.remembered);
        if (is(key, "savedCount"))
            return integer(m.savedCount);
        if (is(key, "support"))
            return text(m.support);
        return skipValue();
    }
    // The count and the support text may be missing. Messages may not, though an empty array will
    // do, since only absence, null or a refused element fails.
    static void finishThread(ThreadMembers &m, std::optional<Thread> &out, QString &problem)
    {
        Check check;
        Thread thread{check.required("id", m.id),
                      check.required("messages", m.messages),
                      check.required("updated", m.updated),
                      check.required("remembered", m.remembered),
                      check.optional("savedCount", m.savedCount),
                      check.optional("support", m.support)};
        check.result(out, problem, std::move(thread));
    }

    bool message(std::optional<Message> &out, QString &problem)
    {
        return record(out, problem, &Reader::messageMember, &Reader::finishMessage);
    }
    // The names all differ and are compared whole, so the order of these tests doesn't affect the
    // result, not even for "picture" and "pictureOffer".
    bool messageMember(QByteArrayView key, MessageMembers &m)
    {
        if (is(key, "at"))
            return date(m.at);
        if (is(key, "content"))
            return text(m.content);
        if (is(key, "id"))
            return id(m.id);
        if (is(key, "role"))
            return role(m.role);
        if (is(key, "council"))
            return texts(m.council);
        if (is(key, "specialist"))
            return text(m.specialist);
        if (is(key, "opener"))
            return boolean(m.opener);
        if (is(key, "pictureOffer"))
            return text(m.pictureOffer);
        if (is(key, "picture"))
            return text(m.picture);
        return skipValue();
    }
    // The order of checks is independent of the order in the text: a message without "role" and
    // "at" reports "$.role: missing", even though "at" is tested first while reading.
    static void finishMessage(MessageMembers &m, std::optional<Message> &out, QString &problem)
    {
        Check check;
        Message message{check.required("id", m.id),           check.required("role", m.role),
                        check.required("content", m.content), check.required("at", m.at),
                        check.optional("council", m.council), check.optional("specialist", m.specialist),
                        check.optional("opener", m.opener),   check.optional("pictureOffer", m.pictureOffer),
                        check.optional("picture", m.picture)};
        check.result(out, problem, std::move(message));
    }

    bool note(std::optional<Note> &out, QString &problem)
    {
        return record(out, problem, &Reader::noteMember, &Reader::finishNote);
    }
    bool noteMember(QByteArrayView key, NoteMembers &m)
    {
        if (is(key, "id"))
            return id(m.id);
        if (is(key, "at"))
            return date(m.at);
        if (is(key, "summary"))
            return text(m.summary);
        if (is(key, "themes"))
            return texts(m.themes);
        if (is(key, "commitments"))
            return texts(m.commitments);
        if (is(key, "helped"))
            return texts(m.helped);
        if (is(key, "preferences"))
            return texts(m.preferences);
        if (is(key, "sensitive"))
            return boolean(m.sensitive);
        // Read with id() like a thread's own "id", so that both end up in the same form and can be
        // compared.
        if (is(key, "thread"))
            return id(m.thread);
        if (is(key, "people"))
            return texts(m.people);
        if (is(key, "followUps"))
            return list(m.followUps, &Reader::followUp);
        return skipValue();
    }
    static void finishNote(NoteMembers &m, std::optional<Note> &out, QString &problem)
    {
        Check check;
        Note note{check.required("id", m.id),
                  check.required("at", m.at),
                  check.required("summary", m.summary),
                  check.required("themes", m.themes),
                  check.required("commitments", m.commitments),
                  check.required("helped", m.helped),
                  check.required("preferences", m.preferences),
                  check.required("sensitive", m.sensitive),
                  check.optional("thread", m.thread),
                  check.optional("people", m.people),
                  check.optional("followUps", m.followUps)};
        check.result(out, problem, std::move(note));
    }

    bool followUp(std::optional<FollowUp> &out, QString &problem)
    {
        return record(out, problem, &Reader::followUpMember, &Reader::finishFollowUp);
    }
    // Both "on" and "state" are plain strings here: any text is accepted, and no date or set of
    // known words is checked.
    bool followUpMember(QByteArrayView key, FollowUpMembers &m)
    {
        if (is(key, "id"))
            return id(m.id);
        if (is(key, "about"))
            return text(m.about);
        if (is(key, "on"))
            return text(m.on);
        if (is(key, "ask"))
            return text(m.ask);
        if (is(key, "state"))
            return text(m.state);
        if (is(key, "shown"))
            return boolean(m.shown);
        return skipValue();
    }
    static void finishFollowUp(FollowUpMembers &m, std::optional<FollowUp> &out, QString &problem)
    {
        Check check;
        FollowUp followUp{check.required("id", m.id),       check.required("about", m.about),
                          check.required("on", m.on),       check.required("ask", m.ask),
                          check.required("state", m.state), check.required("shown", m.shown)};
        check.result(out, problem, std::move(followUp));
    }

    bool profile(std::optional<Profile> &out, QString &problem)
    {
        return record(out, problem, &Reader::profileMember, &Reader::finishProfile);
    }
    bool profileMember(QByteArrayView key, ProfileMembers &m)
    {
        if (is(key, "metAt"))
            return date(m.metAt);
        if (is(key, "callMe"))
            return text(m.callMe);
        if (is(key, "broughtHere"))
            return text(m.broughtHere);
        if (is(key, "hope"))
            return text(m.hope);
        if (is(key, "birthday"))
            return text(m.birthday);
        if (is(key, "about"))
            return texts(m.about);
        if (is(key, "aboutFrom"))
            return texts(m.aboutFrom);
        return skipValue();
    }
    // An empty object is refused with "$.callMe: missing": "metAt" may be absent, and the first
    // required member after it fails.
    static void finishProfile(ProfileMembers &m, std::optional<Profile> &out, QString &problem)
    {
        Check check;
        Profile profile{check.optional("metAt", m.metAt),
                        check.required("callMe", m.callMe),
                        check.required("broughtHere", m.broughtHere),
                        check.required("hope", m.hope),
                        check.optional("birthday", m.birthday),
                        check.optional("about", m.about),
                        check.optional("aboutFrom", m.aboutFrom)};
        check.result(out, problem, std::move(profile));
    }

    // Null has one wording whatever was expected. For the rest, a number in place of a text gives
    // "$: not a string". The kind can also be the right one with unusable content: id() passes
    // String and gets "$: not an identifier".
    static QString typeProblem(Kind kind, const char *expected)
    {
        return kind == Kind::Null ? QStringLiteral("$: null") : QStringLiteral("$: not ") + QLatin1String(expected);
    }

    // Starts a member's value (a repeated member replaces the earlier one); false at the end of the text.
    template <typename T> bool start(Member<T> &member)
    {
        // Resets the flags and the problem as well as the value, so an earlier refused "id" does
        // no harm when a good one follows.
        member = Member<T>{};
        member.present = true;
        // At least one byte is left when this is true, which the callers need before they ask for
        // the kind of the value.
        return m_p < m_end;
    }

    // A value of another kind than wanted: read over, noted as null or as the problem.
    template <typename T> bool other(Member<T> &member, Kind kind, const char *expected)
    {
        // Noted apart from the other problems because Check treats it in two ways: an error for a
        // required member, the same as absent for an optional one.
        if (kind == Kind::Null)
            member.null = true;
        else
            member.problem = typeProblem(kind, expected);
        // The cursor must stand behind the value before the next member can be read, so a refused
        // value is still parsed, and malformed text in it is still found.
        return skipValue();
    }

    bool text(Member<QString> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::String)
            return other(member, kind(), "a string");
        return string(member.value);
    }

    // A message's role, most often one of two words: those share one copy each.
    bool role(Member<QString> &member)
    {
        // QString shares its data between copies, so assigning one of these words takes no new
        // allocation for each message.
        for (const QString &word : {m_user, m_assistant}) {
            const qsizetype length = word.size();
            // The two extra bytes are the quotes: "user" needs 6 bytes, with quotes at 0 and 5.
            // The closing one has to match too, or "username" would pass as "user".
            if (m_end - m_p >= length + 2 && m_p[0] == '"' && m_p[length + 1] == '"' &&
                QLatin1StringView(m_p + 1, length) == word) {
                // The result can be ignored, as the test above has shown that the bytes are there.
                // The call must come before the assignment, because it clears the value.
                start(member);
                member.value = word;
                m_p += length + 2;
                return true;
            }
        }
        // Anything else, a word with escapes included, is read in the ordinary way; any string is
        // accepted as a role.
        return text(member);
    }

    // An identifier as it is stored (upper case, hyphens in place), straight from its bytes.
    bool storedId(Member<QString> &member)
    {
        // Returns false without moving m_p or touching the member, so id() can read the same bytes
        // again in its general way.
        const char *p = m_p;
        // 36 characters and two quotes make 38 bytes. The length test has to come first, as the
        // quote at 37 may lie past the end.
        if (m_end - p < 38 || p[0] != '"' || p[37] != '"')
            return false;
        // Checked without a branch per character: the four hyphens, and digits or "A" to "F" around them.
        bool stored = p[9] == '-' && p[14] == '-' && p[19] == '-' && p[24] == '-';
        // Here i counts from the first character after the quote, so the hyphen tested above as
        // p[9] is i = 8. Those four places are let through, since a hyphen is no hex digit. Lower
        // case fails and is left to Json::canonicalId().
        for (int i = 0; i < 36; ++i)
            stored &= i == 8 || i == 13 || i == 18 || i == 23 || upperHexDigits[static_cast<unsigned char>(p[1 + i])];
        if (!stored)
            return false;
        // All 36 bytes are known to be ASCII by now, so they become exactly 36 UTF-16 units and
        // fit the room asked for.
        QChar *const start = room(36);
        member.value = shared(start, utf8ToUtf16(p + 1, p + 37, start));
        m_p += 38;
        return true;
    }

    bool id(Member<QString> &member)
    {
        if (!start(member))
            return false;
        // The fast way is tried after start() has cleared the member and before the kind is looked
        // at; a false here says only that the bytes aren't in the stored form.
        if (storedId(member))
            return true;
        if (kind() != Kind::String)
            return other(member, kind(), "an identifier");
        QString text;
        if (!string(text))
            return false;
        // The canonical form is kept, not the text as read. A string that is no identifier is a
        // problem of content, so the method still returns true.
        if (std::optional<QString> id = Json::canonicalId(text))
            member.value = std::move(*id);
        else
            member.problem = typeProblem(Kind::String, "an identifier");
        return true;
    }

    bool date(Member<QDateTime> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Number)
            return other(member, kind(), "a date");
        Number stored;
        if (!number(stored))
            return false;
        // Json::toDate() may refuse a number; that too is a problem of content and leaves the
        // syntax intact.
        if (std::optional<QDateTime> date = Json::toDate(stored.toDouble()))
            member.value = std::move(*date);
        else
            member.problem = typeProblem(Kind::Number, "a date");
        return true;
    }

    bool integer(Member<qint64> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Number)
            return other(member, kind(), "an integer");
        Number stored;
        if (!number(stored))
            return false;
        // Taken as it is, without a detour through double, which holds every whole number only up
        // to 2^53.
        if (stored.integral) {
            member.value = stored.integer;
            return true;
        }
        // A double counts when it is whole and inside the 64-bit range.
        const double value = stored.real;
        // The bounds are -2^63, which a qint64 can hold, and 2^63, which it can't, hence "<" at
        // the upper end. They must hold before the cast, which is undefined outside the range. A
        // value of 2.5 is inside them but fails the comparison with trunc().
        if (value >= -9223372036854775808.0 && value < 9223372036854775808.0 && value == std::trunc(value))
            member.value = qint64(value);
        else
            member.problem = typeProblem(Kind::Number, "an integer");
        return true;
    }

    bool boolean(Member<bool> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Boolean)
            return other(member, kind(), "a boolean");
        return literal(member.value);
    }

    // Reads the array to its end even after a bad element. Strings after it are still appended,
    // but with a problem set Check reports the error and the list is not used.
    bool texts(Member<QStringList> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Array)
            return other(member, kind(), "an array");
        qsizetype index = 0;
        return array([&] {
            const Kind element = kind();
            // The index moves on for every element, good or bad, so the path gives the place in
            // the text.
            const qsizetype at = index++;
            if (element == Kind::String) {
                QString text;
                if (!string(text))
                    return false;
                member.value.append(std::move(text));
                return true;
            }
            // Only the first bad element is named: for ["a", 5, null] that is "$[1]", and the null
            // at 2 is passed over.
            if (member.problem.isEmpty())
                member.problem = Json::nested(QStringLiteral("$[%1]").arg(at), typeProblem(element, "a string"));
            return skipValue();
        });
    }

    // Like texts(), but for objects: read is the method for one record, called once for each
    // object in the array.
    template <typename T> bool list(Member<QList<T>> &member, bool (Reader::*read)(std::optional<T> &, QString &))
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Array)
            return other(member, kind(), "an array");
        qsizetype index = 0;
        return array([&] {
            const Kind element = kind();
            const qsizetype at = index++;
            QString problem;
            if (element == Kind::Object) {
                std::optional<T> record;
                // False is broken syntax and ends the whole reading; a refused record returns true
                // and falls through to the problem below.
                if (!(this->*read)(record, problem))
                    return false;
                if (record) {
                    member.value.append(std::move(*record));
                    return true;
                }
            } else {
                problem = typeProblem(element, "an object");
                if (!skipValue())
                    return false;
            }
            // Either branch has filled problem by now: the finish method for a refused record,
            // typeProblem() for an element that is no object.
            if (member.problem.isEmpty())
                member.problem = Json::nested(QStringLiteral("$[%1]").arg(at), problem);
            return true;
        });
    }

    template <typename T>
    bool optionalRecord(Member<std::optional<T>> &member, bool (Reader::*read)(std::optional<T> &, QString &))
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Object)
            return other(member, kind(), "an object");
        // The record and its problem go straight into the member, so a refused profile leaves the
        // value empty and the problem set, which is what Check's overload for optionals expects.
        return (this->*read)(member.value, member.problem);
    }

    // Made once for each Reader; role() hands out copies that share their data.
    const QString m_user = QStringLiteral("user");
    const QString m_assistant = QStringLiteral("assistant");
};

} // namespace
} // namespace VaultText

// An empty text is no vault: it fails as "not JSON".
std::optional<Vault> Vault::decode(QByteArrayView json, QString *error)
{
    return VaultText::Reader(json.data(), json.data() + json.size()).vault(error);
}

} // namespace Chat
