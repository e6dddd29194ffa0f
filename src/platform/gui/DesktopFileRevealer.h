#pragma once

#include "FileRevealer.h"

// Asks the file manager over D-Bus (org.freedesktop.FileManager1.ShowItems) to show the file selected;
// where no file manager offers that, opens the file's folder with the desktop's default handler.
class DesktopFileRevealer : public FileRevealer
{
public:
    void reveal(const QString &path) override;
};
