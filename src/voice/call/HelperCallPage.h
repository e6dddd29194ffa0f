#pragma once

#include "CallPage.h"
#include "CallPages.h"
#include "CallWire.h"

#include <QString>

#include <chrono>
#include <memory>

class Clock;
class PipedProcess;
class ProcessLauncher;
class Timer;

// The call page in a helper process of ours that hosts the web engine, so that none of the engine lives in the
// app. The helper starts when the page is readied or loads, and the call begins in it when it loads; the page's
// messages come up as lines on its output and are read as untrusted (size limit, shape), the commands go down on its
// input. Dropping the page asks the helper to hang up (unless it was) and closes its input, and the helper ends. A
// helper that ends on its own, or sends a line that is too long, is lost.
class HelperCallPage : public CallPage
{
    Q_OBJECT

public:
    HelperCallPage(ProcessLauncher &launcher, QString program, QObject *parent = nullptr);
    ~HelperCallPage() override;

    // Starts the helper with the page loaded idle (no microphone, no offer), ahead of the call.
    void ready();
    // Whether the helper runs (it was started and has not been lost).
    bool running() const { return bool(m_helper); }
    // Starts the helper unless it was readied, and begins the call in the page.
    void load() override;
    void answer(const QString &sdp) override;
    void mute(bool on) override;
    void hangup() override;

private:
    void send(const QJsonObject &command);
    void read(const QByteArray &bytes);
    void lose();

    ProcessLauncher &m_launcher;
    QString m_program;
    std::unique_ptr<PipedProcess> m_helper;
    CallLineReader m_reader;
    bool m_hungUp = false;
    bool m_begun = false;
    bool m_lost = false;
};

// Makes helper pages, or none when the helper program is not installed. prepare() starts the next page's helper
// at once, so a call made within `readyFor` finds the web engine started; one not used by then is let go, and the
// engine's memory with it.
class HelperCallPages : public CallPages
{
public:
    static constexpr std::chrono::seconds readyFor{60};

    HelperCallPages(ProcessLauncher &launcher, Clock &clock, QString program);
    ~HelperCallPages() override;

    std::unique_ptr<CallPage> make() override;
    void prepare() override;
    // Whether a readied page waits for the next call.
    bool hasReady() const { return bool(m_ready); }

private:
    bool installed() const;

    ProcessLauncher &m_launcher;
    QString m_program;
    std::unique_ptr<HelperCallPage> m_ready;
    std::unique_ptr<Timer> m_letGo;
};
