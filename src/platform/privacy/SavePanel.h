#pragma once

#include <QString>

#include <optional>

// Asks the user where to save a file.
class SavePanel
{
public:
    struct Request
    {
        QString proposedName; // file name offered in the user's home folder
        QString filterName;   // e.g. "JSON"
        QString suffix;       // the only allowed suffix, without the dot, e.g. "json"
    };

    virtual ~SavePanel() = default;
    // The chosen path, or none when the user cancelled.
    virtual std::optional<QString> choose(const Request &request) = 0;
};
