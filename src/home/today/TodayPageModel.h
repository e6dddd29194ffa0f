#pragma once

#include "DayList.h"
#include "DayRowsModel.h"
#include "JournalCard.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Clock;
class Defaults;
class EssenceLedger;
class StatPresenter;
class Timer;
class TodayLayout;
class TodayStore;
class Wisdom;

// The Today page: the date and a greeting by the hour beside the companion's figure, the line of the day with
// "Another line", the focus card and under it the status list of the other widgets, one row open at a time with its
// card under it. The hour's rules are read again every minute while the page is on screen, and not at all while it
// is not. The page writes nothing itself but the page to show; its cards do.
class TodayPageModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString date READ date NOTIFY hourChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY hourChanged)
    Q_PROPERTY(QString line READ line CONSTANT)
    Q_PROPERTY(bool evening READ evening NOTIFY hourChanged)
    Q_PROPERTY(bool wisdomShown READ wisdomShown NOTIFY wisdomChanged)
    Q_PROPERTY(QString wisdomText READ wisdomText NOTIFY wisdomChanged)
    Q_PROPERTY(QString wisdomAuthor READ wisdomAuthor NOTIFY wisdomChanged)
    Q_PROPERTY(QString figureHelp READ figureHelp NOTIFY layoutChanged)
    Q_PROPERTY(QString focus READ focus NOTIFY layoutChanged)
    Q_PROPERTY(DayRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool everythingHidden READ everythingHidden NOTIFY listChanged)
    Q_PROPERTY(bool footerShown READ footerShown NOTIFY listChanged)
    Q_PROPERTY(bool showAllShown READ showAllShown NOTIFY listChanged)
    Q_PROPERTY(QString showAllLabel READ showAllLabel NOTIFY listChanged)
    Q_PROPERTY(bool doneShown READ doneShown NOTIFY listChanged)
    Q_PROPERTY(QString doneLabel READ doneLabel NOTIFY listChanged)
    Q_PROPERTY(bool showingDone READ showingDone NOTIFY listChanged)
    Q_PROPERTY(JournalCard *journalCard READ journalCard NOTIFY journalCardChanged)

public:
    struct Services
    {
        TodayLayout &layout;
        TodayStore &today;
        EssenceLedger &essence;
        Wisdom &wisdom;
        StatPresenter &stats;
        Defaults &defaults; // the page the home window shows
        Clock &clock;
        std::function<std::unique_ptr<JournalCard>(bool evening)> newJournal;
        DayList::SlippingCount slipping;
        std::function<QString()> companionName;
        QString localeName; // the date's language
    };

    explicit TodayPageModel(Services services, QObject *parent = nullptr);
    ~TodayPageModel() override;

    // The date with the full weekday, the abbreviated month and the day, in the locale's order.
    QString date() const;
    // The greeting's key for the hour: the morning until 12:00, the afternoon until 17:00, then the evening.
    QString greeting() const;
    QString line() const;
    bool evening() const;
    bool wisdomShown() const;
    // The line of the day in quotation marks, and its author after a dash; translated.
    QString wisdomText() const;
    QString wisdomAuthor() const;
    QString figureHelp() const;
    // The focus card's widget id; empty when every widget is hidden.
    QString focus() const;
    DayRowsModel *rows() { return &m_rows; }
    // The list's empty text and its footer, as last read while the page was shown.
    bool everythingHidden() const { return m_footer.everythingHidden; }
    bool footerShown() const { return showAllShown() || doneShown(); }
    bool showAllShown() const { return m_footer.showAllShown; }
    QString showAllLabel() const { return m_footer.showAllLabel; }
    bool doneShown() const { return m_footer.doneShown; }
    QString doneLabel() const { return m_footer.doneLabel; }
    bool showingDone() const { return m_footer.showingDone; }
    JournalCard *journalCard() const { return m_journal.get(); }
    const DayList &list() const { return *m_list; }
    bool ticking() const;

    // The page came on screen: the list's view state afresh, the journal card for the half of the day, and the
    // minute tick. The page went away: the tick stops and the journal card keeps what was written.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    // The app quits: the journal card keeps what was written, as when the page goes away.
    void keepWritten();
    Q_INVOKABLE void anotherLine();
    // The figure opens the chat page; the date opens the streak.
    Q_INVOKABLE void openChat();
    Q_INVOKABLE void openStreak();
    // Opens the row of that widget id under it, closing any other; the open row's click closes it.
    Q_INVOKABLE void toggleRow(const QString &widget);
    Q_INVOKABLE void toggleShowAll();
    Q_INVOKABLE void toggleShowDone();

Q_SIGNALS:
    // The date, the greeting or the clock's hour turned while the page is on screen.
    void hourChanged();
    void wisdomChanged();
    void layoutChanged();
    void listChanged();
    void journalCardChanged();

private:
    struct Hour
    {
        QDate day;
        QString date;
        QString greeting;
        bool evening = false;
        // The clock's hour: the cards the page places follow rules by the hour of their own.
        int hour = -1;
        bool operator==(const Hour &other) const = default;
    };
    struct Footer
    {
        bool everythingHidden = false;
        bool showAllShown = false;
        QString showAllLabel;
        bool doneShown = false;
        QString doneLabel;
        bool showingDone = false;
        bool operator==(const Footer &other) const = default;
    };
    Hour readHour() const;
    void tick();
    std::unique_ptr<DayList> newDayList();
    void newList();
    void listMoved();
    void newJournal();

    Services m_services;
    std::unique_ptr<DayList> m_list;
    DayRowsModel m_rows;
    std::unique_ptr<Timer> m_tick;
    Hour m_hour;
    Footer m_footer;
    bool m_shown = false;
    qsizetype m_slippingNow = 0;
    std::unique_ptr<JournalCard> m_journal;
};
