#include "ProcessLauncher.h"

#include "Clock.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace {

class SystemPipedProcess : public PipedProcess
{
public:
    SystemPipedProcess(Clock &clock, QObject &leaving)
        : m_clock(clock)
        , m_leaving(leaving)
        , m_process(new QProcess)
    {
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(m_process, &QProcess::readyReadStandardOutput, this,
                [this] { Q_EMIT received(m_process->readAllStandardOutput()); });
        connect(m_process, &QProcess::finished, this, &SystemPipedProcess::end);
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                end();
        });
    }

    ~SystemPipedProcess() override
    {
        m_process->disconnect(this);
        if (m_process->state() == QProcess::NotRunning) {
            delete m_process;
            return;
        }
        m_process->closeWriteChannel();
        m_process->setParent(&m_leaving);
        QObject::connect(m_process, &QProcess::finished, m_process, &QObject::deleteLater);
        // The timer belongs to the process, so it goes when the process ends in time.
        m_clock.singleShot(SystemProcessLauncher::grace, m_process, [process = m_process] { process->kill(); });
    }

    void start(const QString &program, const QStringList &arguments) { m_process->start(program, arguments); }

    void write(const QByteArray &bytes) override
    {
        // A program still starting gets the bytes once it runs.
        if (m_process->state() != QProcess::NotRunning)
            m_process->write(bytes);
    }

    qint64 processId() const override { return m_process->processId(); }

private:
    void end()
    {
        if (std::exchange(m_ended, true))
            return;
        Q_EMIT ended();
    }

    Clock &m_clock;
    QObject &m_leaving;
    QProcess *m_process; // given to the launcher when dropped while it runs
    bool m_ended = false;
};

} // namespace

SystemProcessLauncher::SystemProcessLauncher(Clock &clock)
    : m_clock(clock)
    , m_leaving(std::make_unique<QObject>())
{}

SystemProcessLauncher::~SystemProcessLauncher()
{
    // The launcher goes when the app quits, after the event loop: programs let go of just before (a call's helper
    // hanging up) would never see their grace run. They get one grace together, waited for here, then are stopped.
    const QDeadlineTimer deadline(grace);
    for (QProcess *process : m_leaving->findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        if (process->waitForFinished(int(deadline.remainingTime())))
            continue;
        process->kill();
        process->waitForFinished(1000);
    }
}

std::unique_ptr<PipedProcess> SystemProcessLauncher::launch(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<SystemPipedProcess>(m_clock, *m_leaving);
    process->start(program, arguments);
    return process;
}
