#pragma once

#include "AlertPresenter.h"

// The stock alert: a Qt message box, run modally. It asks only when the app's own alert view cannot be made, so that a
// question is never lost.
class DialogAlertPresenter : public AlertPresenter
{
public:
    int present(const Alert &alert) override;
};
