#pragma once

#include "FileOpener.h"

#include <QStringList>

// Remembers the files it was asked to open: the fake for tests.
class RecordingFileOpener : public FileOpener
{
public:
    void open(const QString &path) override { opened.append(path); }
    QStringList opened;
};
