#pragma once

#include "CallCaption.h"

#include <QtQml/qqml.h>

// The sides of a call's captions in QML, as CallCaption.User.
namespace CallCaptionForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(CallCaption)
QML_NAMED_ELEMENT(CallCaption)
} // namespace CallCaptionForeign
