/*
 * Builds a one-button warning that the screen cannot be read and presents it through the shared
 * AlertPresenter. show() takes the heading from title() and the body from text(), which asks the
 * session's callback afresh at each call.
 */
#include "ScreenAccessHelper.h"

#include "AlertPresenter.h"
#include "Language.h"

ScreenAccessHelper::ScreenAccessHelper(AlertPresenter &alerts,
                                       std::function<std::optional<QString>()> unavailableReason)
    : m_alerts(alerts)
    , m_unavailableReason(std::move(unavailableReason))
{}

void ScreenAccessHelper::show(AppModel &model, std::optional<QImage> preview)
{
    // The model's flag stays as the look left it: only a capture that works turns it back on.
    Q_UNUSED(model)
    Q_UNUSED(preview)
    Alert alert;
    alert.title = title();
    alert.text = text();
    alert.buttons = {tr("OK")};
    alert.style = Alert::Style::Warning;
    m_alerts.present(alert);
}

QString ScreenAccessHelper::title() const
{
    return tr("Ostrelle OS can't read your screen");
}

QString ScreenAccessHelper::text() const
{
    // The constructor's default callback is empty, and calling an empty std::function throws,
    // hence the test first.
    if (m_unavailableReason) {
        if (const std::optional<QString> reason = m_unavailableReason())
            return tr(*reason);
    }
    return tr("The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's "
              "settings, then relaunch.");
}
