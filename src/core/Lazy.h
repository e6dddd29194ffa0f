#pragma once

#include <functional>
#include <memory>
#include <utility>

// One long-lived object made by its factory on first use and kept from then on. The composition root owns the
// holder; whoever asks for the object gets the same one.
template <typename T> class Lazy
{
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit Lazy(Factory make)
        : m_make(std::move(make))
    {}
    Lazy(const Lazy &) = delete;
    Lazy &operator=(const Lazy &) = delete;

    T &get()
    {
        if (!m_object)
            m_object = m_make();
        return *m_object;
    }
    T &operator*() { return get(); }
    T *operator->() { return &get(); }
    bool made() const { return m_object != nullptr; }
    // Lets the object go before its holder does, where other objects it uses go first.
    void release() { m_object.reset(); }

private:
    Factory m_make;
    std::unique_ptr<T> m_object;
};
