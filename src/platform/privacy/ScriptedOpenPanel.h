#pragma once

#include "OpenPanel.h"

#include <QList>

// Answers with a fixed choice and remembers every request: the fake for tests.
class ScriptedOpenPanel : public OpenPanel
{
public:
    std::optional<QString> choose(const Request &request) override
    {
        requests.append(request);
        return answer;
    }

    std::optional<QString> answer;
    QList<Request> requests;
};
