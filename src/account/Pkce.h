#pragma once

#include <QString>

// Proof keys for a code exchange: a random verifier kept here and its challenge sent to the service.
namespace Pkce {

// 48 bytes from the system's secure random generator in unpadded base64url: 64 characters.
QString newVerifier();
// The SHA-256 digest of the verifier's UTF-8 bytes in unpadded base64url: 43 characters.
QString challenge(const QString &verifier);
// The challenge method the service is told.
inline QString method()
{
    return QStringLiteral("s256");
}

} // namespace Pkce
