#pragma once

#include "CallPage.h"
#include "CallPages.h"

#include <QString>

#include <memory>

class CallBridge;
class QWebChannel;
class QWebEnginePage;
class QWebEngineProfile;

// The call page in Qt WebEngine: a page with no view and a private profile of its own, so that everything
// of the web engine goes when the call ends. The page reaches the app through a web channel object named
// "call". Only the microphone is granted, and only to the page's own origin.
class WebEngineCallPage : public CallPage
{
    Q_OBJECT

public:
    explicit WebEngineCallPage(QObject *parent = nullptr);
    ~WebEngineCallPage() override;

    void load() override;
    void run(const QString &script) override;

private:
    std::unique_ptr<CallBridge> m_bridge;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<QWebChannel> m_channel;
};

// Makes web engine pages, or none where the web engine cannot run.
class WebEngineCallPages : public CallPages
{
public:
    std::unique_ptr<CallPage> make() override;

    // Why no page can run here; empty when one can.
    static QString unavailableReason();
};
