#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

// A result that one coroutine waits for and another party hands over once. Copies share one state: the owner
// keeps a copy to deliver through, the waiting coroutine awaits its own named copy (`co_await handoff;`). The
// waiter resumes from the event loop, never inside the call that delivers. GUI thread only.
template <typename T> class Handoff
{
public:
    Handoff()
        : m_state(std::make_shared<State>())
    {}

    // Hands the value over; only the first delivery counts.
    void deliver(T value) const
    {
        if (m_state->done)
            return;
        m_state->value = std::move(value);
        m_state->done = true;
        if (m_state->handle)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [state = m_state] { state->handle.resume(); }, Qt::QueuedConnection);
    }

    bool await_ready() const noexcept { return m_state->done; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept { m_state->handle = handle; }
    T await_resume() const { return std::move(*m_state->value); }

private:
    struct State
    {
        std::coroutine_handle<> handle;
        std::optional<T> value;
        bool done = false;
    };
    std::shared_ptr<State> m_state;
};
