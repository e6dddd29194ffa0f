#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstring>

// A length in front of raw bytes, as a browser sends them to a native-messaging host; the length may lie.
inline QByteArray framed(const QByteArray &body, std::uint32_t length)
{
    QByteArray bytes(sizeof length, Qt::Uninitialized);
    std::memcpy(bytes.data(), &length, sizeof length);
    return bytes + body;
}

inline QByteArray framed(const QByteArray &body)
{
    return framed(body, std::uint32_t(body.size()));
}
