#pragma once

#include <QList>
#include <QString>

#include <optional>

// A guided breathing pattern: phases the run cycles through. Name, note and phase labels are English text keys.
struct BreathPattern
{
    struct Phase
    {
        QString label;
        double seconds = 0;
        std::optional<bool> grows; // true: in-breath, false: out-breath, none: hold

        bool operator==(const Phase &) const = default;
    };

    QString id;
    QString name;
    QString note;
    QList<Phase> phases; // never empty

    bool operator==(const BreathPattern &) const = default;

    // The four patterns, the default first.
    static const QList<BreathPattern> &all();
    // The pattern with the id; the default one for any other id.
    static const BreathPattern &byId(const QString &id);
    double cycleSeconds() const;
};
