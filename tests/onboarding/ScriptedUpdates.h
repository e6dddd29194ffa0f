#pragma once

#include "Updates.h"

#include <QList>

// An updater whose check ends in the state the test gives, and whose swap starts or not as told.
class ScriptedUpdates : public Updates
{
public:
    ScriptedUpdates()
        : Updates(nullptr)
    {}

    QCoro::Task<> check(bool quiet) override
    {
        quietChecks << quiet;
        setState({State::Kind::Checking, std::nullopt});
        setState(outcome);
        co_return;
    }
    bool swapAfterQuit(bool reopen) override
    {
        swaps << reopen;
        return swapStarts;
    }

    // For a test that puts the updater in a state without a check.
    using Updates::setLastChecked;
    using Updates::setState;

    State outcome;
    bool swapStarts = true;
    QList<bool> quietChecks;
    QList<bool> swaps;
};
