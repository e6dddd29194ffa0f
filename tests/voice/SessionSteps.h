#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// The steps a voice session is expected to go through, written as plain texts.
inline QStringList steps(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}
