#pragma once

#include "CallPage.h"
#include "CallPages.h"
#include "CallWire.h"

#include <QString>

#include <memory>

class PipedProcess;
class ProcessLauncher;

// The call page in a helper process of ours that hosts the web engine, so that none of the engine lives in the
// app. The helper starts when the page loads; the page's messages come up as lines on its output and are read as
// untrusted (size limit, shape), the commands go down on its input. Dropping the page asks the helper to hang up
// (unless it was) and closes its input, and the helper ends. A helper that ends on its own, or sends a line that
// is too long, is lost.
class HelperCallPage : public CallPage
{
    Q_OBJECT

public:
    HelperCallPage(ProcessLauncher &launcher, QString program, QObject *parent = nullptr);
    ~HelperCallPage() override;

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
};

// Makes helper pages, or none when the helper program is not installed.
class HelperCallPages : public CallPages
{
public:
    HelperCallPages(ProcessLauncher &launcher, QString program);

    std::unique_ptr<CallPage> make() override;

private:
    ProcessLauncher &m_launcher;
    QString m_program;
};
