#pragma once

#include <QList>

#include <optional>

// A file panel that answers with a fixed choice and remembers every request: the fake of SavePanel and OpenPanel
// for tests.
template <typename Panel> class ScriptedPanel : public Panel
{
public:
    using Request = typename Panel::Request;

    std::optional<QString> choose(const Request &request) override
    {
        requests.append(request);
        return answer;
    }

    std::optional<QString> answer;
    QList<Request> requests;
};
