#pragma once

#include <QString>

// Opens a file of ours with a program the user picks, where the desktop can ask.
class FileOpener
{
public:
    virtual ~FileOpener() = default;
    virtual void open(const QString &path) = 0;
};
