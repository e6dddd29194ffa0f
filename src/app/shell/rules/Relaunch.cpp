/*
 * Replaces this process with a fresh one in a fixed order: check the lock, save, release the
 * guard, start, and only then run the last saves and exit. If the start fails, run returns false
 * and this instance carries on.
 */
#include "Relaunch.h"

#include "AlertPresenter.h"
#include "Language.h"
#include "Lock.h"
#include "Log.h"
#include "QuitDecision.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QProcess>

Relaunch::Relaunch(Seams seams)
    : m_seams(std::move(seams))
{}

bool Relaunch::run()
{
    if (const std::optional<QDateTime> until = m_seams.lock.until(); until && !m_seams.systemIsQuitting()) {
        // The constants true and false repeat what the condition above has just established, so
        // decide does return an alert here.
        if (const std::optional<Alert> alert = QuitDecision::decide(true, false, until).alert)
            m_seams.alerts.present(*alert);
        return false;
    }
    m_seams.saveNow();
    // This must come before the start: a new process that finds the guard held hands over its
    // arguments instead of running.
    m_seams.instance.release();
    if (!m_seams.startNewInstance()) {
        // Nothing took over: be the running instance again, with the last saves still to come at the real quit.
        if (!m_seams.instance.claim({}).running())
            Log::write(QStringLiteral("instance guard taken over"));
        Log::write(QStringLiteral("relaunch failed"));
        m_seams.alerts.present({::tr("Ostrelle OS couldn't restart"),
                                ::tr("Your new language takes effect the next time you open Ostrelle OS."),
                                {::tr("OK")},
                                Alert::Style::Warning});
        return false;
    }
    m_seams.lastSaves();
    m_seams.exit();
    return true;
}

bool Relaunch::startThisProgram()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}
