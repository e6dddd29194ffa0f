#include "HelperCallPage.h"

#include "Clock.h"
#include "Log.h"
#include "ProcessLauncher.h"

#include <QFileInfo>

HelperCallPage::HelperCallPage(ProcessLauncher &launcher, QString program, QObject *parent)
    : CallPage(parent)
    , m_launcher(launcher)
    , m_program(std::move(program))
{}

HelperCallPage::~HelperCallPage()
{
    // Dropped during a call (the app quitting): the helper is asked to hang up before its input closes, so it
    // ends the call itself in its grace.
    if (m_helper && m_begun && !m_hungUp)
        send(CallWire::hangupCommand());
}

void HelperCallPage::load()
{
    if (m_begun)
        return;
    m_begun = true;
    ready();
    send(CallWire::beginCommand());
}

void HelperCallPage::ready()
{
    if (m_helper || m_lost)
        return;
    m_helper = m_launcher.launch(m_program, {});
    connect(m_helper.get(), &PipedProcess::received, this, &HelperCallPage::read);
    connect(m_helper.get(), &PipedProcess::ended, this, [this] {
        Log::write(QStringLiteral("call helper ended"));
        lose();
    });
}

void HelperCallPage::answer(const QString &sdp)
{
    send(CallWire::answerCommand(sdp));
}

void HelperCallPage::mute(bool on)
{
    send(CallWire::muteCommand(on));
}

void HelperCallPage::hangup()
{
    send(CallWire::hangupCommand());
    m_hungUp = true;
}

void HelperCallPage::send(const QJsonObject &command)
{
    if (m_helper)
        m_helper->write(CallWire::line(command));
}

void HelperCallPage::read(const QByteArray &bytes)
{
    m_reader.append(bytes);
    QByteArray line;
    for (;;) {
        switch (m_reader.next(line)) {
        case CallLineReader::Result::incomplete:
            return;
        case CallLineReader::Result::oversized:
            Log::write(QStringLiteral("call helper: message too long"));
            lose();
            return;
        case CallLineReader::Result::line:
            // Handling a message can end the call and drop this page; a dropped page is deleted later, so the
            // loop may go on.
            if (const std::optional<QJsonObject> message = CallWire::readPageMessage(line))
                Q_EMIT posted(*message);
            else
                Log::write(QStringLiteral("call helper: message dropped"));
            break;
        }
    }
}

void HelperCallPage::lose()
{
    if (!m_helper)
        return;
    m_lost = true;
    m_helper->disconnect(this);
    // Possibly in the middle of one of the helper's own signals.
    m_helper.release()->deleteLater();
    Q_EMIT lost();
}

HelperCallPages::HelperCallPages(ProcessLauncher &launcher, Clock &clock, QString program)
    : m_launcher(launcher)
    , m_program(std::move(program))
    , m_letGo(clock.createTimer())
{
    QObject::connect(m_letGo.get(), &Timer::timeout, m_letGo.get(), [this] {
        Log::write(QStringLiteral("call helper let go unused"));
        m_ready.reset();
    });
}

HelperCallPages::~HelperCallPages() = default;

bool HelperCallPages::installed() const
{
    return QFileInfo(m_program).isExecutable();
}

std::unique_ptr<CallPage> HelperCallPages::make()
{
    m_letGo->stop();
    // A readied helper that ended meanwhile is of no use: a fresh one starts.
    if (m_ready && m_ready->running())
        return std::move(m_ready);
    m_ready.reset();
    if (!installed()) {
        Log::write(QStringLiteral("call helper missing"));
        return nullptr;
    }
    return std::make_unique<HelperCallPage>(m_launcher, m_program);
}

void HelperCallPages::prepare()
{
    if (m_ready && !m_ready->running())
        m_ready.reset();
    if (!m_ready) {
        if (!installed())
            return;
        m_ready = std::make_unique<HelperCallPage>(m_launcher, m_program);
        m_ready->ready();
    }
    // Every sign of intent keeps it a while longer.
    m_letGo->start(readyFor);
}
