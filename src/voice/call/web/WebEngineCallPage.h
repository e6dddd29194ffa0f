#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class CallBridge;
class QWebChannel;
class QWebEnginePage;
class QWebEngineProfile;

// The call page in Qt WebEngine, as the call's helper process hosts it: a page with no view and a private
// profile of its own that keeps nothing on disk. The page reaches its host through a web channel object named
// "call". Only the microphone is granted, and only to the page's own origin.
class WebEngineCallPage : public QObject
{
    Q_OBJECT

public:
    explicit WebEngineCallPage(QObject *parent = nullptr);
    ~WebEngineCallPage() override;

    void load();
    // Evaluates a script in the page; its result and errors are ignored. done runs once it has run. Scripts given
    // before the page has loaded wait for it, in order.
    void run(const QString &script, std::function<void()> done = {});

    // Why the web engine cannot run here; empty when it can.
    static QString unavailableReason();

Q_SIGNALS:
    void posted(const QJsonObject &message);

private:
    void runNow(const QString &script, std::function<void()> done);

    std::unique_ptr<CallBridge> m_bridge;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<QWebChannel> m_channel;
    bool m_loaded = false;
    QList<std::pair<QString, std::function<void()>>> m_waiting;
};
