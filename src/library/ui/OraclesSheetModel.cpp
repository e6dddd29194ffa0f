/*
 * Turns the state of OracleStore into texts and lists for the library voices' views. The model
 * keeps no chosen voice or draft: each view passes its key and draft into the calls, so several
 * views can share the same rules. Loading and asking run as coroutines that wait for the store and
 * then report through firstVoiceReady() and asked(). Changes to talks, asking or the failure raise
 * a revision number along with the changed() signal.
 */
#include "OraclesSheetModel.h"

#include "BrowserOpener.h"
#include "Language.h"
#include "OracleStore.h"
#include "Portraits.h"
#include "Text.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;
using Oracles::FailureKind;

OraclesSheetModel::OraclesSheetModel(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    OracleStore *store = &m_parts.store;
    connect(store, &OracleStore::oraclesChanged, this, &OraclesSheetModel::voicesChanged);
    // Methods that take a key, such as conversation() and starters(), have no notify signal of
    // their own. A view's binding can read revision beside such a call to be evaluated again,
    // which works because the number differs after each change.
    const auto bump = [this] {
        ++m_revision;
        Q_EMIT changed();
    };
    connect(store, &OracleStore::talksChanged, this, bump);
    connect(store, &OracleStore::askingChanged, this, bump);
    connect(store, &OracleStore::failureChanged, this, bump);
}

QVariantList OraclesSheetModel::voices() const
{
    QVariantList voices;
    for (const OracleStore::Oracle &oracle : m_parts.store.oracles()) {
        // plainName keeps the untranslated name beside the translated one. At most two works are
        // shown, and mid() copes with a shorter list.
        voices.append(QVariantMap{{u"key"_s, oracle.key},
                                  {u"name"_s, ::tr(oracle.name)},
                                  {u"plainName"_s, oracle.name},
                                  {u"works"_s, oracle.works.mid(0, 2).join(u" · "_s)}});
    }
    return voices;
}

bool OraclesSheetModel::asking() const
{
    return m_parts.store.asking();
}

QString OraclesSheetModel::errorText() const
{
    const std::optional<OracleStore::Failure> &failure = m_parts.store.failure();
    if (!failure)
        return QString();
    switch (failure->kind) {
    case FailureKind::Unreachable:
        return ::tr("The library can't be reached right now.");
    case FailureKind::SharingOff:
        return ::tr("SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.");
    case FailureKind::NoConnection:
        return ::tr("Can't reach the Torvanel server.");
    case FailureKind::Plans:
        return ::tr("Library voices are part of Desktop Vantor and Zephra.");
    case FailureKind::SignIn:
        return ::tr("Sign in under Account to ask the library.");
    // Leaves the switch for the line below it, the one place where the server's own text is used;
    // an empty text falls back to a general sentence.
    case FailureKind::Server:
        break;
    }
    return failure->serverText.isEmpty() ? ::tr("This voice could not answer. Try again.") : ::tr(failure->serverText);
}

OraclesSheetModel::Way OraclesSheetModel::way() const
{
    // No problem at all is read as Other, so it ends in the default branch and offers no way out,
    // just like a problem the user cannot settle with a plan or a sign-in.
    switch (m_parts.store.problem().value_or(OracleStore::Problem::Other)) {
    case OracleStore::Problem::Plans:
        return Way::Plans;
    case OracleStore::Problem::SignIn:
        return Way::SignIn;
    default:
        return Way::None;
    }
}

bool OraclesSheetModel::hasVoice(const QString &key) const
{
    return m_parts.store.oracle(key).has_value();
}

QString OraclesSheetModel::title(const QString &key) const
{
    const std::optional<OracleStore::Oracle> oracle = m_parts.store.oracle(key);
    return oracle ? oracle->name : ::tr("Choose a voice");
}

QString OraclesSheetModel::subtitle(const QString &key) const
{
    const std::optional<OracleStore::Oracle> oracle = m_parts.store.oracle(key);
    if (!oracle)
        return ::tr("Every answer comes from the author's own public-domain words.");
    return ::trf("Answers only from %@'s %lld verified lines, each cited.", oracle->name, qint64(oracle->lines));
}

QString OraclesSheetModel::placeholder(const QString &key) const
{
    const std::optional<OracleStore::Oracle> oracle = m_parts.store.oracle(key);
    return oracle ? ::trf("Ask %@…", oracle->name) : ::tr("Choose a voice first");
}

QVariantList OraclesSheetModel::conversation(const QString &key) const
{
    QVariantList turns;
    // An unknown or empty key yields an empty conversation without asking the store for a talk.
    if (!hasVoice(key))
        return turns;
    for (const OracleStore::Turn &turn : m_parts.store.talk(key)) {
        QVariantList citations;
        for (const OracleStore::Citation &citation : turn.citations) {
            citations.append(QVariantMap{{u"excerpt"_s, ::trf("“%@”", citation.excerpt)},
                                         {u"work"_s, ::tr(citation.work)},
                                         {u"url"_s, citation.url}});
        }
        turns.append(
            QVariantMap{{u"reader"_s, turn.isReader()}, {u"body"_s, ::tr(turn.body)}, {u"citations"_s, citations}});
    }
    return turns;
}

QStringList OraclesSheetModel::starters(const QString &key) const
{
    const std::optional<OracleStore::Oracle> oracle = m_parts.store.oracle(key);
    if (!oracle || !m_parts.store.talk(key).isEmpty())
        return {};
    return oracle->starters.mid(0, shownStarters);
}

qreal OraclesSheetModel::sheetExtent(qreal space, qreal least)
{
    // Prefers 48 clear on each side, raises that to the least size, then caps it at 24 clear. With
    // a least of 720, a space of 1000 gives 904, 780 gives 720 (wide is 684, most is 732), and 740
    // gives 692. A space under 48 would turn negative, so the result stops at 0.
    const qreal wide = space - 2 * 48;
    const qreal most = space - 2 * 24;
    return std::max<qreal>(0, std::min(most, std::max(least, wide)));
}

bool OraclesSheetModel::canAsk(const QString &key, const QString &draft) const
{
    // Blanks only, as the button reads it; the store also trims line breaks.
    return hasVoice(key) && Text::characterCount(Text::trimSpaces(draft)) >= OracleStore::shortestQuestion &&
           !m_parts.store.asking();
}

QString OraclesSheetModel::glyph(const QString &name) const
{
    return ::tr(Portraits::glyph(name));
}

QString OraclesSheetModel::helpTag(const QString &name) const
{
    return m_parts.portraits.helpTag(name);
}

QUrl OraclesSheetModel::portrait(const QString &name) const
{
    const QString path = m_parts.portraits.picture(name);
    if (path.isEmpty())
        return QUrl();
    // A path starting with a colon is a Qt resource, which QML needs as a qrc address: ":/a.png"
    // becomes "qrc:/a.png". Other paths are files on disk.
    return path.startsWith(u':') ? QUrl(u"qrc"_s + path) : QUrl::fromLocalFile(path);
}

void OraclesSheetModel::opened(const QString &chosen)
{
    load(chosen); // runs to its end on its own
}

// The key is taken by value because the coroutine outlives the call that started it; a reference
// could dangle once the store is awaited.
QCoro::Task<> OraclesSheetModel::load(QString chosen)
{
    QPointer<OraclesSheetModel> self(this);
    co_await m_parts.store.load();
    // The model may be destroyed during the wait, so self must be tested first, before any member
    // is read. A view that already has a choice gets no signal, nor does one whose store has no
    // voices.
    if (self && chosen.isEmpty() && !m_parts.store.oracles().isEmpty())
        Q_EMIT firstVoiceReady(m_parts.store.oracles().first().key);
}

void OraclesSheetModel::ask(const QString &key, const QString &draft)
{
    // With an unknown key nothing is sent and no asked() follows.
    if (hasVoice(key))
        send(key, draft); // runs to its end on its own
}

QCoro::Task<> OraclesSheetModel::send(QString key, QString draft)
{
    QPointer<OraclesSheetModel> self(this);
    co_await m_parts.store.ask(key, draft);
    // The draft goes back on success as well as on failure; the flag tells the view which one it
    // was, read from the failure the store holds at this moment.
    if (self)
        Q_EMIT asked(draft, m_parts.store.failure().has_value());
}

void OraclesSheetModel::openLink(const QUrl &url)
{
    // QUrl lower-cases the scheme when parsing, so "HTTPS" passes too; http, file and relative
    // addresses are ignored.
    if (url.scheme() == u"https"_s)
        m_parts.browser.open(url);
}

void OraclesSheetModel::seePlans()
{
    // An unset callback makes this a no-op instead of a thrown exception.
    if (m_parts.showPlans)
        m_parts.showPlans();
}

void OraclesSheetModel::signIn()
{
    if (m_parts.showAccount)
        m_parts.showAccount();
}
