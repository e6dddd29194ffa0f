pragma Singleton
import QtQuick

// The redirect's own fixed gold, the same in the dark and the light appearance.
QtObject {
    readonly property color gold: Qt.rgba(0.83, 0.69, 0.22, 1)
}
