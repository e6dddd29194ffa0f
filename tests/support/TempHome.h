#pragma once

#include "Paths.h"

#include <QStringList>
#include <QTemporaryDir>

// A private home for one test: every XDG folder and the log point below a temporary folder.
class TempHome
{
public:
    TempHome();
    ~TempHome();

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    const Paths &paths() const { return m_paths; }
    // The log's content so far.
    QString logText() const;
    // The log's lines without their times.
    QStringList logLines() const;
    // Makes the runtime folder, private to the user as the session makes it; whether it could.
    bool makeRuntimeDir() const;

private:
    QTemporaryDir m_dir;
    Paths m_paths;
};
