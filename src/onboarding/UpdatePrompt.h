#pragma once

#include <QObject>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>

class AlertPresenter;
class Updates;

// "Check for Updates…": checks at once and tells the outcome in an alert. A release to download is opened in
// the browser (https addresses only); a staged one is installed by quitting once its swap has started; a
// failed check and an up-to-date app are said as they are.
class UpdatePrompt : public QObject
{
    Q_OBJECT

public:
    using OpenUrl = std::function<void(const QUrl &)>;

    UpdatePrompt(Updates &updates, AlertPresenter &alerts, OpenUrl openUrl, QObject *parent = nullptr);

    // quit: the app's own quit, with its decision and last saves, for "Relaunch to update".
    QCoro::Task<> checkNow(std::function<void()> quit);

private:
    Updates &m_updates;
    AlertPresenter &m_alerts;
    OpenUrl m_openUrl;
};
