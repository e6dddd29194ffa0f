#pragma once

#include "AlertPresenter.h"

// The real alert: a Qt message box, run modally (the one nested event loop the application allows).
class DialogAlertPresenter : public AlertPresenter
{
public:
    int present(const Alert &alert) override;
};
