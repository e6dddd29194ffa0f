#pragma once

#include "FileRevealer.h"

#include <QStringList>

// Remembers what it was asked to show: the fake for tests.
class RecordingFileRevealer : public FileRevealer
{
public:
    void reveal(const QString &path) override { revealed.append(path); }

    QStringList revealed;
};
