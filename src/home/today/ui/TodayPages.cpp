#include "TodayPages.h"

using namespace Qt::StringLiterals;

PageView<JournalPageModel> TodayPages::journal()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/Today/JournalPage.qml"_s)};
}
