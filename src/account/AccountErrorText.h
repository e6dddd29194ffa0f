#pragma once

#include "AccountError.h"

#include <QString>

// The words the account card and the sign-in alert show for a sign-in failure, translated; the service's or the
// network's own where they were given.
QString accountErrorText(const AccountError &error);
