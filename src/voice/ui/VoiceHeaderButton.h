#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The buttons of voice mode's header, as its panel names them (VoiceHeaderButton.Tuck): tuck the panel away, switch
// its size, end voice mode.
namespace VoiceHeaderButton {
Q_NAMESPACE
QML_ELEMENT

enum class Action { Tuck, Size, Close };
Q_ENUM_NS(Action)

} // namespace VoiceHeaderButton
