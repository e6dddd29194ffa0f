#pragma once

#include "AlertPresenter.h"

#include <QList>

// Answers alerts from a script of button indices and remembers every alert it was shown.
class ScriptedAlertPresenter : public AlertPresenter
{
public:
    int present(const Alert &alert) override
    {
        shown.append(alert);
        return answers.isEmpty() ? fallback : answers.takeFirst();
    }

    QList<int> answers;
    int fallback = 0;
    QList<Alert> shown;
};
