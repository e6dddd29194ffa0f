#pragma once

#include "PlanMessages.h"

#include <QCoroTask>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Blocker;
class Clock;
class CursorHalo;
class EssenceLedger;
class LiveIsland;
class PlanClient;
class RudizOvCard;
class RudizOvSurface;
class ScreenCapture;
class ScreenGrabber;
class SpeechOutput;
class Timer;
class TodayStore;
class WindowSystem;
struct ScreenLine;

// Rudiz Ov, the one-press check-in: begin() reads the day and, where the screen can be captured, the screen under
// the pointer with its text, asks the plan server for one task and its minutes, and shows the reading on the card.
// Beginning starts a focus period: every other application is hidden, the focus categories are held by the blocker
// until the end, the island shows the countdown with "Done" and "End focus", and the companion's halo follows the
// pointer. When the minutes are over the companion asks how it went; the period lasts until the user ends it.
// Nothing of it is stored. The caller keeps two check-ins from running at once.
class RudizOvController : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        TodayStore &today;
        EssenceLedger &essence;
        Blocker &blocker;
        WindowSystem &windows;
        LiveIsland &island;
        PlanClient &plan;
        // Speaks only while the user lets the companion speak aloud.
        SpeechOutput &speech;
        Clock &clock;
        ScreenCapture &capture;
        ScreenGrabber &grabber;
        // The text lines of a picture, read off the GUI thread.
        std::function<QCoro::Task<QList<ScreenLine>>(QImage)> read;
        RudizOvSurface &surface;
    };

    // The block categories held during every focus period.
    static const QSet<QString> &focusCategories();
    static constexpr double jpegQuality = 0.72;
    static inline const QString activityId = QStringLiteral("focus");

    explicit RudizOvController(Services services, QObject *parent = nullptr);
    ~RudizOvController() override;

    // Gathers the context, asks the server at the base address and shows the card; the error text, or none.
    QCoro::Task<std::optional<QString>> begin(QUrl server);
    // The card is open.
    bool hasPanel() const;
    // The card on screen; none when it is down.
    RudizOvCard *card() const;
    // A focus period runs (until "Done" or "End focus").
    bool focusing() const { return m_focusing; }
    // The halo that keeps the user company during a focus period, this controller's own; its owner's panel shows it.
    CursorHalo &companion() const { return *m_companion; }

    // The body of the check-in without the picture, and the picture under the pointer when it can be taken.
    QJsonObject dayBody() const;
    QCoro::Task<std::optional<PlanMessages::ScreenPicture>> look();

    // Shows a reading on the card, taking down one already shown, and speaks it.
    void present(const PlanMessages::Reading &reading);
    // Takes the card down and stops the speech; a running focus period goes on.
    void close();
    // Starts a focus period for the reading.
    void startFocus(const PlanMessages::Reading &reading);
    // Ends the focus period; done marks the task done and praises. The task is a copy: the island's handler that
    // calls this goes with the activity it removes.
    void finish(QString task, bool done);

    // What is spoken for a reading.
    static QString spokenReading(const PlanMessages::Reading &reading);

protected:
    // The app-local Escape monitor while the card shows.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hideOtherApps();
    void showPill(const QString &task, const QDateTime &end);

    Services m_s;
    std::unique_ptr<CursorHalo> m_companion;
    QPointer<RudizOvCard> m_card;
    std::unique_ptr<Timer> m_endTimer;
    bool m_monitoring = false;
    bool m_focusing = false;
};
