#pragma once

#include <QString>
#include <QStringList>

// A modal alert: a title, an informative text and its buttons, the first being the default.
struct Alert
{
    enum class Style { Informational, Warning, Critical };

    QString title;
    QString text;
    QStringList buttons;
    Style style = Style::Informational;
};

class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;
    // Shows the alert and returns the index of the chosen button; -1 when it was closed without one.
    virtual int present(const Alert &alert) = 0;
};
