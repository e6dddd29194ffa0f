import QtQuick
import VellmoraQuibra.Design

// Builds its content afresh whenever the stored text size changes, so every size in it is computed
// again with the new factor. All state below it starts over. Window roots wrap their content in it.
Item {
    id: root

    property Component content

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        objectName: "followsTextSizeContent"
        anchors.fill: parent
        sourceComponent: root.content
    }

    Connections {
        target: TextSize
        function onStoredChanged() {
            loader.active = false
            loader.active = true
        }
    }
}
