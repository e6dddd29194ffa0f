/*
 * Makes the two halves of a PKCE exchange, a random verifier and the SHA-256 challenge derived
 * from it, both as unpadded base64url text.
 */
#include "Pkce.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <array>

namespace Pkce {

namespace {
QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
} // namespace

QString newVerifier()
{
    // 48 bytes encode to 64 characters, within the 43 to 128 that PKCE allows.
    std::array<quint32, 12> words{}; // 48 bytes
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return base64Url(QByteArray(reinterpret_cast<const char *>(words.data()), int(sizeof(words))));
}

QString challenge(const QString &verifier)
{
    const QByteArray bytes = verifier.toUtf8();
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The hash covers the verifier's text, not its original bytes.
    if (EVP_Digest(bytes.constData(), size_t(bytes.size()), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        return {};
    return base64Url(QByteArray(reinterpret_cast<const char *>(digest.data()), int(length)));
}

} // namespace Pkce
