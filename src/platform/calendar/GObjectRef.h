#pragma once

#include <glib-object.h>
#include <gio/gio.h>

#include <coroutine>
#include <utility>

// One reference to a GObject, dropped with the holder.
template <typename T> class GObjectRef
{
public:
    GObjectRef() = default;
    // Takes over a reference the caller owns (a "transfer full" result).
    explicit GObjectRef(T *owned)
        : m_object(owned)
    {}
    GObjectRef(GObjectRef &&other) noexcept
        : m_object(std::exchange(other.m_object, nullptr))
    {}
    GObjectRef &operator=(GObjectRef &&other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    GObjectRef(const GObjectRef &) = delete;
    GObjectRef &operator=(const GObjectRef &) = delete;
    ~GObjectRef()
    {
        if (m_object)
            g_object_unref(m_object);
    }

    // A new reference to an object the caller does not own ("transfer none").
    static GObjectRef share(T *object) { return GObjectRef(object ? static_cast<T *>(g_object_ref(object)) : nullptr); }

    T *get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T *m_object = nullptr;
};

// Awaits one GLib asynchronous call: start(callback, data) begins it, and the awaiting coroutine resumes on the
// main context with the call's result, to hand to the call's _finish function.
// The start function should capture only pointers to what outlives the call: GCC 12 may end the temporaries
// of a co_await expression before the call has begun.
template <typename Start> class GAsyncCall
{
public:
    explicit GAsyncCall(Start start)
        : m_start(std::move(start))
    {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_waiting = waiting;
        m_start(&GAsyncCall::finished, this);
    }
    GObjectRef<GAsyncResult> await_resume() { return std::move(m_result); }

private:
    static void finished(GObject *, GAsyncResult *result, gpointer data)
    {
        auto *self = static_cast<GAsyncCall *>(data);
        self->m_result = GObjectRef<GAsyncResult>::share(result);
        self->m_waiting.resume();
    }

    Start m_start;
    std::coroutine_handle<> m_waiting;
    GObjectRef<GAsyncResult> m_result;
};
