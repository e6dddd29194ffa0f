#include "SettingsPages.h"

std::optional<QUrl> SettingsPages::view(Page::Id page)
{
    if (page == Page::Id::Settings)
        return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Settings/SettingsPage.qml"));
    return std::nullopt;
}

QUrl SettingsPages::figurePicker()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Settings/VellmoraPicker.qml"));
}
