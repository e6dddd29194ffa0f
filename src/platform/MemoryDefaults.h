#pragma once

#include "Defaults.h"

#include <QHash>

// Settings in memory only: the fake for tests, and the fallback when the database cannot be opened.
class MemoryDefaults : public Defaults
{
    Q_OBJECT

public:
    using Defaults::Defaults;

    std::optional<Value> read(const QString &key) const override
    {
        const auto found = m_values.constFind(key);
        return found == m_values.constEnd() ? std::nullopt : std::optional<Value>(*found);
    }
    QStringList keys() const override
    {
        QStringList all = m_values.keys();
        all.sort();
        return all;
    }

protected:
    void store(const QString &key, const Value &value) override { m_values.insert(key, value); }
    void erase(const QString &key) override { m_values.remove(key); }

private:
    QHash<QString, Value> m_values;
};
