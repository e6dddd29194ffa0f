#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Asks the user for one file to read.
class OpenPanel
{
public:
    struct Request
    {
        QString message;       // shown as the panel's title; may be empty
        QStringList mimeTypes; // the kinds of file offered, e.g. "application/json"; empty offers every file
        // With several kinds: the name of a first choice that offers them all at once ("Pictures"); empty offers
        // them one by one.
        QString allKindsName = {};
    };

    virtual ~OpenPanel() = default;
    // The chosen file's path, or none when the user cancelled.
    virtual std::optional<QString> choose(const Request &request) = 0;
};
