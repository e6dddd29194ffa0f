#pragma once

#include "AlertPresenter.h"

#include <QUrl>

#include <functional>

class QQmlEngine;

// The real alert in the app's own design: a small window of its own (AlertWindow.qml), application-modal, run in a
// local event loop until the user answers (the one nested event loop the application allows), since callers act on
// the answer at once. It draws in the appearance the user chose. Should the view fail to load, the fallback asks.
class QuickAlertPresenter : public AlertPresenter
{
public:
    struct Parts
    {
        QQmlEngine &engine;
        // Asks when the alert's own view cannot be made, so that a question is never lost.
        AlertPresenter &fallback;
        // Whether alerts draw dark; dark when not given.
        std::function<bool()> dark;
    };

    static const QUrl view;

    explicit QuickAlertPresenter(Parts parts);

    int present(const Alert &alert) override;

private:
    Parts m_parts;
};
