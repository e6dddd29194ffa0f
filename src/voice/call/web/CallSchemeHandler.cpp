/*
 * Maps two fixed request paths to bundled resources and answers each request from memory; other
 * paths leave the resource name empty and fail as not found.
 */
#include "CallSchemeHandler.h"

#include <QBuffer>
#include <QFile>
#include <QWebEngineUrlRequestJob>

void CallSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString path = job->requestUrl().path();
    QString resource;
    QByteArray type;
    if (path == QLatin1String("/") || path.isEmpty()) {
        resource = QStringLiteral(":/vellmora/call/call.html");
        type = QByteArrayLiteral("text/html");
    } else if (path == QLatin1String("/qwebchannel.js")) {
        resource = QStringLiteral(":/qtwebchannel/qwebchannel.js");
        type = QByteArrayLiteral("text/javascript");
    }
    QFile file(resource);
    if (resource.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The reply is read after this method returns, so the buffer lives on the heap, and as the
    // job's child it is deleted with it.
    auto *buffer = new QBuffer(job);
    buffer->setData(file.readAll());
    buffer->open(QIODevice::ReadOnly);
    job->reply(type, buffer);
}
