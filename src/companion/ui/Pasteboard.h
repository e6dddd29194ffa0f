#pragma once

#include <QString>

// The desktop's clipboard, as far as the memory import needs it.
class Pasteboard
{
public:
    virtual ~Pasteboard() = default;

    // Replaces the clipboard's content with one plain text.
    virtual void setText(const QString &text) = 0;
};
