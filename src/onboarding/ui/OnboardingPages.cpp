/*
 * Names the QML file that draws the first-run flow.
 */
#include "OnboardingPages.h"

using namespace Qt::StringLiterals;

PageView<OnboardingParts> OnboardingPages::flow()
{
    return {QUrl(u"qrc:/qt/qml/VellmoraQuibra/Onboarding/OnboardingView.qml"_s)};
}
