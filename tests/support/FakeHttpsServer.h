#pragma once

#include "FakeHttpServer.h"

#include <QSslCertificate>
#include <QUrl>

// The fake server over TLS on loopback, for what must come over https (release archives). It makes its own
// certificate for 127.0.0.1 and adds it to this process's trusted authorities, so the app's network code
// checks the connection as it would any other.
class FakeHttpsServer : public FakeHttpServer
{
    Q_OBJECT

public:
    using FakeHttpServer::FakeHttpServer;

    // Makes the certificate, trusts it and listens; false when any step fails.
    bool start();
    // "https://127.0.0.1:<port>"
    QUrl url() const;
    QSslCertificate certificate() const { return m_certificate; }

private:
    QSslCertificate m_certificate;
};
