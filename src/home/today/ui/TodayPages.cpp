/*
 * Names the QML resource of each page, its view model fixed by the return type.
 */
#include "TodayPages.h"

using namespace Qt::StringLiterals;

PageView<TodayPageParts> TodayPages::page()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Today/TodayPage.qml"_s)};
}

PageView<JournalPageModel> TodayPages::journal()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Today/JournalPage.qml"_s)};
}
