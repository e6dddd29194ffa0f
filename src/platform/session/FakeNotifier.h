#pragma once

#include "Notifier.h"

#include <QList>

#include <optional>

// Keeps what was shown; clicks on demand.
class FakeNotifier : public Notifier
{
    Q_OBJECT

public:
    using Notifier::Notifier;

    void show(const Note &note) override { shown.append(note); }
    // Answers with allowed at once; none keeps the question open.
    void readAllowed() override
    {
        ++allowedReads;
        if (allowed)
            Q_EMIT allowedRead(*allowed);
    }
    void click(const QString &tag, const QString &action = QStringLiteral("default")) { Q_EMIT activated(tag, action); }

    QList<Note> shown;
    std::optional<bool> allowed = true;
    int allowedReads = 0;
};
