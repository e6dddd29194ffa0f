#pragma once

#include "OnboardingParts.h"
#include "PageView.h"

// The first-run flow's view, which the home window's root view shows until the flow is done.
namespace OnboardingPages {

PageView<OnboardingParts> flow();

} // namespace OnboardingPages
