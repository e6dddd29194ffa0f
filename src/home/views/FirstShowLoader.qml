import QtQuick

// Builds its component the first time it is asked for and keeps it from then on: for layers most runs never show,
// which would otherwise hold their memory from the start.
Loader {
    property bool asked: false

    active: false
    onAskedChanged: if (asked)
                        active = true
    Component.onCompleted: active = asked
}
