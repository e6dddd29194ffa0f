#pragma once

#include "OpenPanel.h"

// The real open panel: a modal Qt file dialog offering the request's kinds of file.
class FileDialogOpenPanel : public OpenPanel
{
public:
    std::optional<QString> choose(const Request &request) override;
};
