#include "TodayPageModel.h"

#include "JournalRules.h"
#include "TodayLayout.h"
#include "TodayStore.h"

#include "Clock.h"
#include "Defaults.h"
#include "Language.h"
#include "Page.h"
#include "StatPresenter.h"
#include "Wisdom.h"

#include <chrono>

using namespace std::chrono_literals;

TodayPageModel::TodayPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_list(newDayList())
    , m_rows([this] { return m_list->rows(); })
    , m_tick(m_services.clock.createTimer())
{
    // The hour is first read as the page comes on screen, so the start pays nothing for the date's formatter.
    m_tick->setSingleShot(false);
    connect(m_tick.get(), &Timer::timeout, this, &TodayPageModel::tick);
    connect(m_list.get(), &DayList::changed, this, &TodayPageModel::listMoved);
    connect(&m_services.layout, &TodayLayout::editingChanged, this, &TodayPageModel::listMoved);
    connect(&m_services.layout, &TodayLayout::changed, this, &TodayPageModel::layoutChanged);
    connect(&m_services.layout, &TodayLayout::changed, this, &TodayPageModel::wisdomChanged);
    connect(&m_services.wisdom, &Wisdom::currentChanged, this, &TodayPageModel::wisdomChanged);
}

TodayPageModel::~TodayPageModel() = default;

TodayPageModel::Hour TodayPageModel::readHour() const
{
    const QDateTime now = m_services.clock.now().toLocalTime();
    const int hour = now.time().hour();
    const char *greeting = hour < 12   ? QT_TRID_NOOP("Good morning.")
                           : hour < 17 ? QT_TRID_NOOP("Good afternoon.")
                                       : QT_TRID_NOOP("Good evening.");
    // The date's formatter is costly to build: the text is made again only when the day has changed.
    const QString date = now.date() == m_hour.day
                             ? m_hour.date
                             : JournalRules::weekdayDates({now.date()}, m_services.localeName).value(0);
    return {now.date(), date, QString::fromUtf8(greeting), JournalRules::isEvening(now), hour};
}

QString TodayPageModel::date() const
{
    return m_hour.date;
}

QString TodayPageModel::greeting() const
{
    return m_hour.greeting;
}

QString TodayPageModel::line() const
{
    return QString::fromUtf8(QT_TRID_NOOP("Become who you keep saying you want to be."));
}

bool TodayPageModel::evening() const
{
    return m_hour.evening;
}

bool TodayPageModel::wisdomShown() const
{
    return m_services.wisdom.hasCurrent();
}

QString TodayPageModel::wisdomText() const
{
    return wisdomShown() ? ::tr("“%1”").arg(m_services.wisdom.currentText()) : QString();
}

QString TodayPageModel::wisdomAuthor() const
{
    return wisdomShown() ? ::tr("— %1").arg(m_services.wisdom.currentAuthor()) : QString();
}

QString TodayPageModel::figureHelp() const
{
    return ::tr("Talk to %1").arg(m_services.companionName ? m_services.companionName() : QString());
}

QString TodayPageModel::focus() const
{
    const std::optional<TodayWidget> widget = m_services.layout.focus();
    return widget ? TodayWidgets::id(*widget) : QString();
}

bool TodayPageModel::ticking() const
{
    return m_tick->isActive();
}

void TodayPageModel::shown()
{
    m_shown = true;
    newList();
    tick(); // reads the list too
    newJournal();
    if (!m_tick->isActive())
        m_tick->start(1min);
}

void TodayPageModel::hidden()
{
    m_shown = false;
    m_tick->stop();
    keepWritten();
}

void TodayPageModel::keepWritten()
{
    if (m_journal)
        m_journal->disappear();
}

void TodayPageModel::tick()
{
    const Hour now = readHour();
    const bool halfTurned = now.evening != m_hour.evening;
    if (now != m_hour) {
        m_hour = now;
        Q_EMIT hourChanged();
    }
    if (halfTurned && m_journal)
        newJournal();
    // The journal's row turns at 17:00 and the slipping rules follow the clock too.
    listMoved();
}

std::unique_ptr<DayList> TodayPageModel::newDayList()
{
    // The slipping rules run once for each reading of the list, not for every row and label that asks.
    return std::make_unique<DayList>(m_services.layout, m_services.today, m_services.essence,
                                     [this] { return m_slippingNow; });
}

void TodayPageModel::newList()
{
    std::unique_ptr<DayList> list = newDayList();
    connect(list.get(), &DayList::changed, this, &TodayPageModel::listMoved);
    std::swap(m_list, list);
}

void TodayPageModel::listMoved()
{
    // Off screen the rows are not read at all; the next showing reads them afresh. While customising, the board
    // stands in their place and every step of a drag changes the layout: they are read again when customising ends.
    if (!m_shown || m_services.layout.editing())
        return;
    m_slippingNow = m_services.slipping ? m_services.slipping() : 0;
    m_rows.refresh();
    const Footer footer{m_services.layout.listed().isEmpty(),
                        m_list->showAllShown(),
                        m_list->showAllLabel(),
                        m_list->doneShown(),
                        m_list->doneLabel(),
                        m_list->showDone()};
    if (footer != m_footer) {
        m_footer = footer;
        Q_EMIT listChanged();
    }
}

void TodayPageModel::newJournal()
{
    if (!m_services.newJournal)
        return;
    if (m_journal) {
        m_journal->disappear();
        // The old card's view goes once the page has seen the change; the card must outlive it.
        JournalCard *old = m_journal.release();
        old->setParent(this);
        old->deleteLater();
    }
    m_journal = m_services.newJournal(m_hour.evening);
    m_journal->appear();
    Q_EMIT journalCardChanged();
}

void TodayPageModel::anotherLine()
{
    m_services.wisdom.next();
}

void TodayPageModel::openChat()
{
    Page::show(m_services.defaults, Page::Id::Chat);
}

void TodayPageModel::openStreak()
{
    m_services.stats.setKind(StatPresenter::StatKind::Streak);
}

void TodayPageModel::toggleRow(const QString &widget)
{
    const std::optional<TodayWidget> chosen = TodayWidgets::fromId(widget);
    if (!chosen)
        return;
    const bool opening = m_list->open() != chosen;
    // A card comes on screen in its first state: the journal's is made anew as its row opens.
    if (opening && *chosen == TodayWidget::journal)
        newJournal();
    m_list->openRow(*chosen);
}

void TodayPageModel::toggleShowAll()
{
    m_list->toggleShowAll();
}

void TodayPageModel::toggleShowDone()
{
    m_list->toggleShowDone();
}
