/*
 * Pairs each library page's QML file with the model type it is built with, so the caller gets both
 * from one typed PageView. The voices page and the voices sheet are two QML files over the same
 * OraclesSheetModel, and each address must match a file in the QML module's resources.
 */
#include "LibraryPages.h"

using namespace Qt::StringLiterals;

PageView<WisdomScrollPageModel> LibraryPages::wisdom()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Library/WisdomScrollPage.qml"_s)};
}

PageView<OraclesSheetModel> LibraryPages::minds()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Library/MindsPage.qml"_s)};
}

PageView<OraclesSheetModel> LibraryPages::sheet()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Library/OraclesSheet.qml"_s)};
}

PageView<PrayersPageModel> LibraryPages::prayers()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Library/PrayersPage.qml"_s)};
}

PageView<BreathePageModel> LibraryPages::breathe()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Library/BreathePage.qml"_s)};
}

PageView<DharmaPageModel> LibraryPages::dharma()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Library/DharmaPage.qml"_s)};
}

PageView<SeasonPageModel> LibraryPages::season()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Library/SeasonPage.qml"_s)};
}
