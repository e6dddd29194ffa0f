#include "AccountPages.h"

std::optional<QUrl> AccountPages::view(Page::Id page)
{
    if (page == Page::Id::Account)
        return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Account/AccountPage.qml"));
    return std::nullopt;
}

QUrl AccountPages::plans()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Account/PlansView.qml"));
}

QUrl AccountPages::sidebarGems()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Account/SidebarGems.qml"));
}
