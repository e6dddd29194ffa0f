#pragma once

#include "RedirectSurface.h"

#include <QUrl>

class FullScreenPanel;

// Shows the redirect flow's view in a full-screen panel of its own over every other window, on the screen under
// the pointer, taking the keyboard. The shown flow then belongs to the panel's window and goes with it.
class RedirectPanel : public RedirectSurface
{
public:
    explicit RedirectPanel(FullScreenPanel &window);

    bool show(RedirectFlow &flow) override;
    void close() override;

    static QUrl viewUrl();

private:
    FullScreenPanel &m_window;
};
