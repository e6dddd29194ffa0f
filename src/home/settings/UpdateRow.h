#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class Clock;
class Updates;

// The settings page's update line, all of it derived from the updater: what shows for its state (a staged update
// to relaunch into, a download under way, an update to fetch by hand, or the status line with the check button),
// its texts, and the three actions. It keeps no state of its own and never sets the updater's.
class UpdateRow : public QObject
{
    Q_OBJECT

    Q_PROPERTY(Arrangement arrangement READ arrangement NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(QString progress READ progress NOTIFY changed)
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString checkLabel READ checkLabel NOTIFY changed)
    Q_PROPERTY(bool checkEnabled READ checkEnabled NOTIFY changed)

public:
    enum class Arrangement {
        Status,      // idle, checking, up to date or failed: the status line and the check button
        Available,   // the title, the notes and "Download"
        Downloading, // the progress line, no button
        Ready,       // the title, the relaunch text and "Relaunch to update"
    };
    Q_ENUM(Arrangement)

    struct Parts
    {
        Updates &updates;
        Clock &clock;
        // Hands an address to the desktop's opener.
        std::function<void(QUrl)> open;
        // The app's own quit, with its decision and last saves.
        std::function<void()> quit;
    };

    explicit UpdateRow(Parts parts, QObject *parent = nullptr);

    Arrangement arrangement() const;
    // "Ostrelle OS <version> is ready", for an available and a ready update alike.
    QString title() const;
    // Under the title: the relaunch text when ready, the release's notes when available (empty without any).
    QString detail() const;
    QString progress() const;
    // Why "Download" shows where "Relaunch to update" was: the staged copy failed its last check. Empty otherwise.
    QString refusal() const;
    // The status line: failed, up to date, never checked, or when the last check was (worded when read).
    QString status() const;
    bool failed() const;
    QString checkLabel() const;
    bool checkEnabled() const;

    // A check asked for by the user: it says when it fails.
    Q_INVOKABLE void check();
    // Opens the release page; only an https address is handed on.
    Q_INVOKABLE void download();
    // Starts the swap of a staged update and quits; nothing when it is no longer ready or the swap cannot start.
    Q_INVOKABLE void relaunch();

Q_SIGNALS:
    void changed();

private:
    Parts m_parts;
};
