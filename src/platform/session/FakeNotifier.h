#pragma once

#include "Notifier.h"

#include <QList>

// Keeps what was shown; clicks on demand.
class FakeNotifier : public Notifier
{
    Q_OBJECT

public:
    using Notifier::Notifier;

    void show(const Note &note) override { shown.append(note); }
    void click(const QString &tag, const QString &action = QStringLiteral("default")) { Q_EMIT activated(tag, action); }

    QList<Note> shown;
};
