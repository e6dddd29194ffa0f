#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class AlertPresenter;
class AppModel;

// The guide the screen look opens when the screen cannot be read. On Linux there is no per-application switch to
// lead the user to: the guide says why the screen cannot be read (the session's own reason when it offers no
// capture at all) and what to do about it. One shared instance, made by the composition root.
class ScreenAccessHelper
{
public:
    // unavailableReason: the session's text when it cannot capture at all (Wayland); none when it can.
    explicit ScreenAccessHelper(AlertPresenter &alerts, std::function<std::optional<QString>()> unavailableReason = {});

    void show(AppModel &model, std::optional<QImage> preview = std::nullopt);

    // What the guide says.
    QString title() const;
    QString text() const;

private:
    AlertPresenter &m_alerts;
    std::function<std::optional<QString>()> m_unavailableReason;
};
