#pragma once

#include "SavePanel.h"

// The real save panel: a modal Qt file dialog.
class FileDialogSavePanel : public SavePanel
{
public:
    std::optional<QString> choose(const Request &request) override;
};
