/*
 * Turns the findings into card rows and carries out the two actions on them. Every read goes
 * through items(), which works the findings out again from the stores and the clock, so no list is
 * kept that could go stale. The actions take a finding's id instead of a row number and look it up
 * through find() at that moment.
 */
#include "SlippingCardModel.h"

#include "AccountabilityStore.h"
#include "ChatStore.h"
#include "Clock.h"
#include "KeptDays.h"
#include "Page.h"
#include "TodaySlipping.h"
#include "TodayStore.h"
#include "Wisdom.h"

#include "Language.h"

#include <QLocale>
#include <QVariantMap>

using namespace Qt::StringLiterals;

SlippingCardModel::SlippingCardModel(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    connect(&m_parts.today, &TodayStore::daysChanged, this, &SlippingCardModel::changed);
    connect(&m_parts.today, &TodayStore::goalsChanged, this, &SlippingCardModel::changed);
    connect(&m_parts.accountability, &AccountabilityStore::commitmentsChanged, this, &SlippingCardModel::changed);
}

QList<Slipping::Item> SlippingCardModel::items() const
{
    // The clock is read at each call, so the findings can differ between two reads even when no
    // store has signalled.
    return TodaySlipping::items(m_parts.today, m_parts.keptDays, m_parts.accountability, m_parts.clock.now(),
                                QLocale().name());
}

QString SlippingCardModel::eyebrow() const
{
    const qsizetype count = items().size();
    return count > 0 ? trf("Where you're slipping · %lld", qint64(count)) : ::tr("Where you're slipping");
}

QVariantList SlippingCardModel::rows() const
{
    QVariantList rows;
    for (const Slipping::Item &item : items()) {
        // fixable mirrors the check in fixNow(): without a page that call does nothing.
        rows.append(QVariantMap{{u"id"_s, item.id},
                                {u"what"_s, item.what},
                                {u"why"_s, item.why},
                                {u"fix"_s, item.fix},
                                {u"quote"_s, quote(item.words)},
                                {u"fixable"_s, item.page.has_value()}});
    }
    return rows;
}

QString SlippingCardModel::quote(const QStringList &words) const
{
    const auto line = m_parts.wisdom.line(words);
    return line ? u"\u201C"_s + line->text + u"\u201D \u2014 "_s + line->author : QString();
}

Chat::Focus SlippingCardModel::focus(const Slipping::Item &item)
{
    // These texts stay untranslated, unlike the card's own. The headline comes first in the list
    // and the facts follow it.
    return {u"Where you're slipping"_s, QStringList{u"It reads: "_s + item.whatInEnglish + u"."_s} + item.facts,
            u"Help me with this, honestly. "_s};
}

void SlippingCardModel::fixNow(const QString &id)
{
    // The finding may have gone since the row was drawn; find() then returns nothing and the call
    // ends quietly.
    const auto item = find(id);
    if (item && item->page)
        Page::show(m_parts.defaults, *item->page);
}

void SlippingCardModel::talkItThrough(const QString &id)
{
    if (const auto item = find(id))
        m_parts.chat.talkItThrough(focus(*item));
}

std::optional<Slipping::Item> SlippingCardModel::find(const QString &id) const
{
    for (const Slipping::Item &item : items()) {
        if (item.id == id)
            return item;
    }
    return std::nullopt;
}
