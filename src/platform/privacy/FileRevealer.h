#pragma once

#include <QString>

// Shows a file in the desktop's file manager, selected where the file manager can do that.
class FileRevealer
{
public:
    virtual ~FileRevealer() = default;
    virtual void reveal(const QString &path) = 0;
};
