#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every fuzz target shares: quiet Qt messages, the input as the byte array a reply or a stored value
// arrives in, and a check whose failure is a finding.
namespace Fuzz {

// Decoders warn about what they reject; millions of such lines would hide the fuzzer's own report.
inline void quietMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "fatal: %s\n", qUtf8Printable(message));
            std::abort();
        }
    });
}

// A copy of exactly the input's size: as a network reply holds it, so a read past its end is caught.
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A property every input must keep; breaking it stops the run like a crash, so the input is saved.
inline void require(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace Fuzz
