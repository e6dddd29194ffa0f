#include "RedirectPanel.h"

#include "FullScreenPanel.h"
#include "RedirectFlow.h"

#include <QQuickView>
#include <QUrl>

RedirectPanel::RedirectPanel(FullScreenPanel &window)
    : m_window(window)
{}

QUrl RedirectPanel::viewUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Redirect/RedirectView.qml"));
}

bool RedirectPanel::show(RedirectFlow &flow)
{
    if (!m_window.show(viewUrl(), {{QStringLiteral("flow"), QVariant::fromValue(&flow)}}))
        return false;
    // The view's bindings read the flow until the window is gone, so the window owns it.
    flow.setParent(m_window.window());
    return true;
}

void RedirectPanel::close()
{
    m_window.close();
}
