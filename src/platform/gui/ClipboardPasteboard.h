#pragma once

#include "Pasteboard.h"

// The session's clipboard through Qt.
class ClipboardPasteboard : public Pasteboard
{
public:
    void setText(const QString &text) override;
    void setImage(const QImage &picture, const QUrl &file) override;
};
