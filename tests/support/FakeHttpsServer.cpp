/*
 * Puts the scripted HTTP server behind TLS. Each start() makes a new key and self-signed
 * certificate, adds the certificate to the process's default SSL configuration so that clients
 * using it accept the server, hands both to the server and only then listens. The scripting and
 * recording stay those of the base class.
 */
#include "FakeHttpsServer.h"

#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslKey>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

// A self-signed certificate for 127.0.0.1 with its key, both as PEM.
std::pair<QByteArray, QByteArray> makeCertificate()
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *certificate = X509_new();
    // The field counts from zero, so 2 means X.509 version 3, the version that may carry the
    // extensions added below.
    X509_set_version(certificate, 2);
    // Each server's certificate is an authority of its own: a name and serial shared with an earlier one
    // would let the chain be built from the wrong certificate.
    const quint32 serial = QRandomGenerator::global()->generate() & 0x7fffffff;
    // The mask keeps the serial to 31 bits, so it cannot turn negative even where long has 32.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), long(serial));
    // Valid from an hour ago until a day from now, in seconds relative to the current time.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME *name = X509_get_subject_name(certificate);
    const QByteArray commonName = "Loopback test server " + QByteArray::number(serial);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>(commonName.constData()), -1, -1, 0);
    // Issuer and subject being equal is what makes it self-signed. The name is copied here, so it
    // has to be filled in first.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    for (const char *extension : {"IP:127.0.0.1", "critical,CA:TRUE"}) {
        const int nid = extension[0] == 'I' ? NID_subject_alt_name : NID_basic_constraints;
        X509_EXTENSION *made = X509V3_EXT_conf_nid(nullptr, &context, nid, extension);
        X509_add_ext(certificate, made, -1);
        X509_EXTENSION_free(made);
    }
    // The signature covers all the fields set above, so any change to them belongs before this
    // line.
    X509_sign(certificate, key, EVP_sha256());

    auto pem = [](auto write) {
        BIO *bio = BIO_new(BIO_s_mem());
        write(bio);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        // Copies the bytes, since the buffer belongs to the BIO and goes away with it.
        QByteArray bytes(data, size);
        BIO_free(bio);
        return bytes;
    };
    const QByteArray certificatePem = pem([&](BIO *bio) { PEM_write_bio_X509(bio, certificate); });
    const QByteArray keyPem =
        pem([&](BIO *bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(certificate);
    EVP_PKEY_free(key);
    return {certificatePem, keyPem};
}

} // namespace

bool FakeHttpsServer::start()
{
    const auto [certificatePem, keyPem] = makeCertificate();
    m_certificate = QSslCertificate(certificatePem, QSsl::Pem);
    const QSslKey key(keyPem, QSsl::Ec, QSsl::Pem);
    if (m_certificate.isNull() || key.isNull())
        return false;
    // This changes the default for the whole process, and each further start adds one more
    // certificate. Configurations copied from the default earlier do not get it.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(trusted);
    sslSetup(m_certificate, key);
    return FakeHttpServer::start();
}

QUrl FakeHttpsServer::url() const
{
    QUrl address = FakeHttpServer::url();
    address.setScheme(QStringLiteral("https"));
    return address;
}
