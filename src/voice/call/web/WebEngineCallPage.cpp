/*
 * Runs scripts in a web page and passes the page's messages back out. The constructor wires up the
 * profile, page, channel and permission rule before load starts the navigation. m_loaded then
 * splits the work of run: until the first loadFinished, scripts queue in m_waiting; after it they
 * go straight to runNow. In the other direction, a message posted on the bridge comes out as this
 * object's own posted signal.
 */
#include "WebEngineCallPage.h"

#include "CallBridge.h"
#include "CallScheme.h"
#include "CallSchemeHandler.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

WebEngineCallPage::WebEngineCallPage(QObject *parent)
    : QObject(parent)
    , m_bridge(std::make_unique<CallBridge>())
{
    // No storage name: a private profile that keeps nothing on disk and goes with the page.
    m_profile = std::make_unique<QWebEngineProfile>();
    // The profile does not take ownership of an installed handler, so the handler is made its
    // child and goes with it.
    m_profile->installUrlSchemeHandler(QByteArray(CallScheme::name), new CallSchemeHandler(m_profile.get()));
    m_page = std::make_unique<QWebEnginePage>(m_profile.get());
    // With no view there is no user gesture that could allow the page to start playing sound.
    m_page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    m_channel = std::make_unique<QWebChannel>();
    m_channel->registerObject(QStringLiteral("call"), m_bridge.get());
    m_page->setWebChannel(m_channel.get());
    connect(m_bridge.get(), &CallBridge::posted, this, &WebEngineCallPage::posted);

    QWebEnginePage *page = m_page.get();
    connect(page, &QWebEnginePage::featurePermissionRequested, this,
            [page](const QUrl &origin, QWebEnginePage::Feature feature) {
                const bool ownOrigin =
                    origin.scheme() == QLatin1String(CallScheme::name) && origin.host() == CallScheme::pageUrl().host();
                // Both the origin and the feature must match; a request for the camera, even from
                // the page's own origin, is denied.
                const bool granted = ownOrigin && feature == QWebEnginePage::MediaAudioCapture;
                page->setFeaturePermission(origin, feature,
                                           granted ? QWebEnginePage::PermissionGrantedByUser
                                                   : QWebEnginePage::PermissionDeniedByUser);
            });
}

WebEngineCallPage::~WebEngineCallPage()
{
    // The page goes before its profile, as the web engine requires.
    m_page.reset();
}

void WebEngineCallPage::load()
{
    // Scripts run before the page is in would run in the empty one before it and be lost.
    connect(m_page.get(), &QWebEnginePage::loadFinished, this, [this] {
        // loadFinished can fire again on a later navigation; the queue is handed over once.
        if (m_loaded)
            return;
        m_loaded = true;
        // The queue is emptied into a temporary first, so the loop does not walk a list that run
        // could still append to.
        for (auto &[script, done] : std::exchange(m_waiting, {}))
            runNow(script, std::move(done));
    });
    m_page->load(CallScheme::pageUrl());
}

void WebEngineCallPage::run(const QString &script, std::function<void()> done)
{
    if (!m_loaded) {
        m_waiting.append({script, std::move(done)});
        return;
    }
    runNow(script, std::move(done));
}

void WebEngineCallPage::runNow(const QString &script, std::function<void()> done)
{
    // An empty std::function would throw when called, so without a callback none is passed on.
    if (!done) {
        m_page->runJavaScript(script);
        return;
    }
    m_page->runJavaScript(script, [done = std::move(done)](const QVariant &) { done(); });
}

QString WebEngineCallPage::unavailableReason()
{
    // The environment variable takes precedence over the Qt installation's own path.
    QString process = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (process.isEmpty())
        process = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
    if (!QFileInfo(process).isExecutable())
        return QStringLiteral("no web engine process");
    return {};
}
