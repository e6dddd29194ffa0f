#pragma once

#include "BillingError.h"

#include <QString>

// The words the gems card and the plan picker show for a billing failure, translated; the server's own where it
// gave them.
QString billingErrorText(const BillingError &error);
