#pragma once

#include <QObject>
#include <QPointer>

// One group of the model's actions: the installed implementation, else the built-in one. An installed
// implementation that is a QObject is watched, so a destroyed one is no longer called: what answers for
// it then is `gone` (the built-in unless given).
template <class Interface> class InstalledAction
{
public:
    explicit InstalledAction(Interface &builtIn)
        : InstalledAction(builtIn, builtIn)
    {}
    InstalledAction(Interface &builtIn, Interface &gone)
        : m_builtIn(builtIn)
        , m_gone(gone)
    {}

    void install(Interface &implementation)
    {
        m_installed = &implementation;
        m_owner = dynamic_cast<QObject *>(&implementation);
        m_watched = !m_owner.isNull();
    }

    Interface &get() const
    {
        if (!m_installed)
            return m_builtIn;
        if (m_watched && m_owner.isNull())
            return m_gone;
        return *m_installed;
    }

private:
    Interface &m_builtIn;
    Interface &m_gone;
    Interface *m_installed = nullptr;
    QPointer<QObject> m_owner;
    bool m_watched = false;
};
