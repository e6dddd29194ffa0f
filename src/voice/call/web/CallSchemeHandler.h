#pragma once

#include <QWebEngineUrlSchemeHandler>

// Serves the call page and the web channel's script from the program's resources; everything else is
// refused.
class CallSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override;
};
