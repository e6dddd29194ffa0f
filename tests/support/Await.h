#pragma once

#include <QCoroTask>

// Runs a task to its end, handling events meanwhile.
template <typename T> T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}
inline void await(QCoro::Task<> task)
{
    QCoro::waitFor(std::move(task));
}
