/*
 * Turns each AccountLink call into the AccountHooks call of the same name and hands back the
 * hooks' own result or task, so nothing is decided or kept here.
 */
#pragma once

#include "AccountHooks.h"
#include "AccountLink.h"

// The delegate's account steps, carried out by the account layer's hooks.
class AccountHooksLink : public AccountLink
{
public:
    explicit AccountHooksLink(AccountHooks &hooks)
        : m_hooks(hooks)
    {}

    void readLoginItem() override { m_hooks.readLoginItem(); }
    QCoro::Task<> restoreAndSync() override { return m_hooks.restoreAndSync(); }
    void screenRecordingPreflight() override { m_hooks.screenRecordingPreflight(); }
    void refreshPermissions() override { m_hooks.refreshPermissions(); }
    bool signedIn() const override { return m_hooks.signedIn(); }
    QCoro::Task<> loadCredits() override { return m_hooks.loadCredits(); }
    QCoro::Task<std::optional<AccountError>> handleCallback(QUrl url) override { return m_hooks.handleCallback(url); }

private:
    // Not owned: the hooks must outlive this link and the tasks started through it.
    AccountHooks &m_hooks;
};
