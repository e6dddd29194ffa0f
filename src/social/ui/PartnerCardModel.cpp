/*
 * Turns the partner client's data into the texts and switches of the partner card, and passes the
 * card's actions back to the client. Nearly everything is worked out at each read, so the single
 * changed signal, sent on client and name changes, is enough to refresh the whole card. The one
 * result kept here is the inviter's name from a code lookup, which fills the join texts. Actions
 * repeat the rule that enables their control, since QML can call them at any time.
 */
#include "PartnerCardModel.h"

#include "AlertPresenter.h"
#include "BrowserOpener.h"
#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "Pasteboard.h"
#include "RelativeAge.h"
#include "TeamCardModel.h"
#include "Text.h"
#include "TodayStore.h"

#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// The team card stores the user's name under the same key, so a name typed in one card is also the
// name in the other.
const QString myNameKey = u"partnerName"_s;

std::optional<QUrl> linkUrl(const std::optional<QString> &link)
{
    if (!link)
        return std::nullopt;
    const QUrl url(*link, QUrl::StrictMode);
    // Text without a scheme can still parse as a valid relative URL, but it would lead nowhere
    // outside the app, so it counts as no link.
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

PartnerCardModel::PartnerCardModel(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    connect(&m_parts.partners, &PartnerClient::changed, this, &PartnerCardModel::changed);
    connect(&m_parts.defaults, &Defaults::changed, this, [this](const QString &key) {
        // Other settings share this signal, and only the name matters to the card.
        if (key == myNameKey)
            Q_EMIT changed();
    });
}

PartnerCardModel::State PartnerCardModel::stateOf(bool signedOut, bool hasPartner, bool linked)
{
    if (signedOut)
        return State::SignedOut;
    // Partner data is enough for Linked, whatever the linked flag says. Waiting needs the flag
    // without the data.
    if (hasPartner)
        return State::Linked;
    return linked ? State::Waiting : State::NotLinked;
}

QString PartnerCardModel::weekdayLetter(const QString &key)
{
    const QDate date = TodayStore::dateOfKey(key);
    return date.isValid() ? QLocale().dayName(date.dayOfWeek(), QLocale::NarrowFormat) : QString();
}

PartnerCardModel::State PartnerCardModel::state() const
{
    const PartnerClient &p = m_parts.partners;
    return stateOf(p.signedOut(), p.partner().has_value(), p.linked());
}

bool PartnerCardModel::loading() const
{
    return m_parts.partners.loading();
}

QString PartnerCardModel::error() const
{
    const auto &error = m_parts.partners.error();
    return error ? socialErrorText(*error) : QString();
}

QString PartnerCardModel::myName() const
{
    return m_parts.defaults.text(myNameKey).value_or(QString());
}

void PartnerCardModel::setMyName(const QString &name)
{
    // Nothing is emitted here: the write comes back through Defaults::changed. An unchanged name
    // is not written again.
    if (name != myName())
        m_parts.defaults.setText(myNameKey, name);
}

QString PartnerCardModel::code() const
{
    return m_parts.partners.code().value_or(QString());
}

bool PartnerCardModel::hasLink() const
{
    // Uses the same check as copyLink and mailLink, so the link is offered exactly when those two
    // would act.
    return linkUrl(m_parts.partners.link()).has_value();
}

bool PartnerCardModel::openCodeNote() const
{
    // Only for an open invite whose code the client does not hold; with a code at hand there is no
    // note.
    return !m_parts.partners.code() && m_parts.partners.openInvite();
}

QString PartnerCardModel::inviterLine() const
{
    return m_inviter ? ::trf("Join %@ as their partner?", *m_inviter) : QString();
}

QString PartnerCardModel::joinLabel() const
{
    return m_inviter ? ::trf("Join %@", *m_inviter) : QString();
}

QString PartnerCardModel::name() const
{
    const auto &partner = m_parts.partners.partner();
    return partner ? partner->name : QString();
}

QString PartnerCardModel::initial() const
{
    // Taken from the list of characters because one QChar may be just half of a character, and
    // because an empty name has no first one.
    const QStringList characters = Text::characters(name());
    return characters.isEmpty() ? QString() : characters.first().toUpper();
}

QString PartnerCardModel::sharedLine() const
{
    const auto &partner = m_parts.partners.partner();
    // A missing partner and a partner who never shared read the same.
    if (!partner || !partner->sharedAt)
        return ::tr("Hasn't shared yet");
    return ::trf("Shared %@", RelativeAge::text(*partner->sharedAt, m_parts.clock.now(), QLocale().name()));
}

qint64 PartnerCardModel::streak() const
{
    const auto &partner = m_parts.partners.partner();
    return partner ? partner->streak : 0;
}

QVariantList PartnerCardModel::days() const
{
    QVariantList days;
    const auto &partner = m_parts.partners.partner();
    if (!partner)
        return days;
    // The days keep the client's order. A date that cannot be read gives an empty letter, but its
    // entry stays in the row.
    for (const PartnerClient::Day &day : partner->days)
        days.append(QVariantMap{{u"kept"_s, day.kept}, {u"letter"_s, weekdayLetter(day.date)}});
    return days;
}

QString PartnerCardModel::cheeringLine() const
{
    if (m_parts.partners.cheersIn().isEmpty())
        return {};
    return ::trf("%@ is cheering you on today.", name());
}

QString PartnerCardModel::cheerLabel() const
{
    return m_parts.partners.cheeredToday() ? ::tr("Cheered today") : ::trf("Cheer %@ on", name());
}

QString PartnerCardModel::cheerHelp() const
{
    const auto &partner = m_parts.partners.partner();
    if (partner && partner->cheersOn)
        return ::tr("One cheer a day");
    return ::trf("%@ hasn't turned cheers on", name());
}

bool PartnerCardModel::canCheer() const
{
    const auto &partner = m_parts.partners.partner();
    // All three must hold: no cheer sent today, partner data present, and cheers turned on by the
    // partner.
    return !m_parts.partners.cheeredToday() && partner && partner->cheersOn;
}

bool PartnerCardModel::myCheers() const
{
    return m_parts.partners.myCheers();
}

bool PartnerCardModel::canInvite() const
{
    // Shares the name rule with the team card, so both cards accept the same names.
    return TeamCardModel::counts(myName());
}

bool PartnerCardModel::canLookUp(const QString &code)
{
    return TeamCardModel::codeCounts(code);
}

void PartnerCardModel::invite()
{
    if (canInvite())
        m_parts.partners.invite(myName());
}

void PartnerCardModel::copyCode()
{
    if (const auto &code = m_parts.partners.code())
        m_parts.pasteboard.setText(*code);
}

void PartnerCardModel::copyLink()
{
    if (const auto url = linkUrl(m_parts.partners.link()))
        m_parts.pasteboard.setText(url->toString());
}

void PartnerCardModel::mailLink()
{
    // The link is encoded whole, so that its own "&" or "#" stays part of the mail body.
    if (const auto url = linkUrl(m_parts.partners.link()))
        m_parts.browser.open(QUrl::fromEncoded("mailto:?body=" + QUrl::toPercentEncoding(url->toString())));
}

void PartnerCardModel::lookUp(const QString &code)
{
    // The task is not awaited; it carries on by itself and reports through changed.
    if (canLookUp(code))
        lookUpTask(code);
}

// The code is taken by value, because a reference from the caller could be gone by the time the
// coroutine resumes.
QCoro::Task<> PartnerCardModel::lookUpTask(QString code)
{
    // The card may be deleted while the reply is under way, for instance when its row is folded.
    // The pointer then turns null, and no member may be touched after the wait.
    QPointer<PartnerCardModel> self(this);
    const std::optional<QString> inviter = co_await m_parts.partners.lookUp(code);
    if (!self)
        co_return;
    // A lookup without a result clears the earlier name, and with it both join texts.
    m_inviter = inviter;
    Q_EMIT changed();
}

void PartnerCardModel::join(const QString &code)
{
    // The name has to count here as it does for an invite; the code goes on as it was given.
    if (canInvite())
        m_parts.partners.join(code, myName());
}

void PartnerCardModel::cheer()
{
    if (canCheer())
        m_parts.partners.cheer();
}

void PartnerCardModel::setCheers(bool on)
{
    m_parts.partners.setCheers(on);
    // Makes the switch read the client's value again, even if the client itself signalled nothing.
    Q_EMIT changed();
}

void PartnerCardModel::cheersShown()
{
    m_parts.partners.markCheersSeen();
}

void PartnerCardModel::leave()
{
    Alert alert;
    alert.title = ::tr("Leave this partnership?");
    alert.text = ::tr("It ends for both of you, with every cheer.");
    alert.buttons = {::tr("Leave"), ::tr("Cancel")};
    alert.style = Alert::Style::Warning;
    // 0 is the position of Leave in the buttons above, so changing their order means changing this
    // test.
    if (m_parts.alerts.present(alert) == 0)
        m_parts.partners.leave();
}
