/*
 * Feeds the dharma page from DharmaStore: the statement, earlier wordings and evidence are read
 * from the store on each call, and the draft text is the one page value kept here. Signals from
 * the store are passed on as this model's notify signals, which makes QML read the values again.
 * Whether Save is enabled depends on both the draft and the stored statement, so a change of
 * either one announces it. The GitaVerses functions build the quoted verses with their credit
 * line.
 */
#include "DharmaPageModel.h"

#include "BrowserOpener.h"
#include "Clock.h"
#include "DharmaStore.h"
#include "Language.h"
#include "TimeText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString GitaVerses::credit(const QString &verse)
{
    return trf("Bhagavad Gita %@ · Sir Edwin Arnold, 1885", verse);
}

QUrl GitaVerses::source()
{
    return QUrl(u"https://www.gutenberg.org/ebooks/2388"_s);
}

QVariantMap GitaVerses::verse(const QString &verse, std::initializer_list<const char *> lines)
{
    QStringList shown;
    // The lines arrive as untranslated literals marked with QT_TRID_NOOP and are looked up here,
    // at call time, one by one, so each line of a verse is its own translation entry.
    for (const char *line : lines)
        shown.append(::tr(line));
    return {{u"verse"_s, verse}, {u"text"_s, u'"' + shown.join(u'\n') + u'"'}, {u"credit"_s, credit(verse)}};
}

DharmaPageModel::DharmaPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    connect(&m_services.dharma, &DharmaStore::statementChanged, this, &DharmaPageModel::statementChanged);
    // The evidence is drawn anew whenever the store changes, as the page is redrawn then.
    connect(&m_services.dharma, &DharmaStore::statementChanged, this, &DharmaPageModel::evidenceChanged);
    // A new season changes the evidence but not the statement, so the Save state is left alone
    // here.
    connect(&m_services.dharma, &DharmaStore::seasonChanged, this, &DharmaPageModel::evidenceChanged);
    connect(&m_services.dharma, &DharmaStore::statementChanged, this, &DharmaPageModel::saveEnabledChanged);
}

void DharmaPageModel::setDraft(const QString &text)
{
    // Writing back the same text emits nothing, which keeps a two-way binding with the text field
    // from looping.
    if (text == m_draft)
        return;
    m_draft = text;
    Q_EMIT draftChanged();
    Q_EMIT saveEnabledChanged();
}

QString DharmaPageModel::statement() const
{
    return m_services.dharma.statement();
}

QString DharmaPageModel::cardEyebrow() const
{
    if (m_services.dharma.statement().isEmpty())
        return ::tr("In your words");
    // The stored drafts are the earlier wordings, so the current one counts as one more: two
    // earlier wordings give "draft 3".
    return trf("In your words · draft %lld", qint64(m_services.dharma.drafts().size() + 1));
}

QVariantList DharmaPageModel::drafts() const
{
    const QList<DharmaStore::Draft> stored = m_services.dharma.drafts();
    QList<QDateTime> moments;
    for (const DharmaStore::Draft &draft : stored)
        moments.append(draft.at.toLocalTime());
    // The dates are formatted in one call for the whole list, so dates.at(i) belongs to
    // stored.at(i); keep both lists in the same order and length.
    const QStringList dates = TimeText::mediumDates(moments, m_services.localeName);
    QVariantList drafts;
    // Walks backwards to put the newest wording first: with three stored drafts the indexes run 2,
    // 1, 0.
    for (qsizetype i = stored.size() - 1; i >= 0; --i)
        drafts.append(QVariantMap{{u"text"_s, stored.at(i).text}, {u"date"_s, dates.at(i)}});
    return drafts;
}

bool DharmaPageModel::hasDrafts() const
{
    return !m_services.dharma.drafts().isEmpty();
}

QString DharmaPageModel::findTitle() const
{
    return trf("Find it with %@", m_services.companionName ? m_services.companionName() : QString());
}

QString DharmaPageModel::note() const
{
    return trf("%@ can suggest words from what you tell her. The words you save are yours, and she uses them as "
               "written.",
               m_services.companionName ? m_services.companionName() : QString());
}

bool DharmaPageModel::evidenceShown() const
{
    const DharmaStore::Evidence e = m_services.dharma.evidence(DharmaStore::evidenceDays, m_services.clock.now());
    // The two motive counts are left out of this sum, so the figures stay hidden until something
    // was kept, half kept or let go.
    return e.kept + e.half + e.letGo > 0;
}

QVariantList DharmaPageModel::figures() const
{
    const DharmaStore::Evidence e = m_services.dharma.evidence(DharmaStore::evidenceDays, m_services.clock.now());
    // The labels are passed as marked literals and translated in here, so a new figure needs
    // QT_TRID_NOOP around its label.
    const auto figure = [](int count, const char *label) {
        return QVariantMap{{u"count"_s, count}, {u"label"_s, ::tr(label)}};
    };
    return {figure(e.kept, QT_TRID_NOOP("kept")), figure(e.half, QT_TRID_NOOP("half")),
            figure(e.letGo, QT_TRID_NOOP("let go")), figure(e.forTheWork, QT_TRID_NOOP("for the work")),
            figure(e.forWhatItGot, QT_TRID_NOOP("for what it got you"))};
}

QVariantList DharmaPageModel::verses() const
{
    return {GitaVerses::verse(u"3.35"_s, {QT_TRID_NOOP("this is better, that one do"),
                                          QT_TRID_NOOP("His own task as he may, even though he fail,"),
                                          QT_TRID_NOOP("Than take tasks not his own, though they seem good.")}),
            GitaVerses::verse(u"18.47"_s, {QT_TRID_NOOP("Better thine own work is, though done with fault,"),
                                           QT_TRID_NOOP("Than doing others' work, ev'n excellently.")}),
            GitaVerses::verse(u"2.47"_s, {QT_TRID_NOOP("Let right deeds be"),
                                          QT_TRID_NOOP("Thy motive, not the fruit which comes from them.")})};
}

void DharmaPageModel::shown()
{
    // Nothing is stored here; the signals make QML read again. The evidence needs this because its
    // window is measured from the clock, which moves on without a store signal, and shownChanged
    // is the notify signal of the two texts that carry the companion's name.
    Q_EMIT statementChanged();
    Q_EMIT evidenceChanged();
    Q_EMIT shownChanged();
}

bool DharmaPageModel::canSave(const QString &text) const
{
    // Only the field's text is trimmed. With no statement stored, a field of blanks trims to empty
    // and Save stays off; with one stored, an emptied field differs and Save is on.
    return text.trimmed() != m_services.dharma.statement();
}

void DharmaPageModel::save(const QString &text)
{
    m_services.dharma.saveStatement(text);
}

void DharmaPageModel::find()
{
    // The callback may be unset, and calling an empty std::function would throw.
    if (!m_services.talk)
        return;
    const bool none = m_services.dharma.statement().isEmpty();
    m_services.talk(::tr("My dharma"), m_services.dharma.leads(),
                    none ? ::tr("Help me find my dharma. Ask me one question at a time.")
                         : ::tr("Help me test whether this is really my dharma."));
}

void DharmaPageModel::openSource()
{
    m_services.browser.open(GitaVerses::source());
}
