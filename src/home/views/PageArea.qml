import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The page shown. Pages that fill the column stand alone; every other page scrolls, fading out at the top
// edge, and starts at the top on every switch.
Item {
    id: root
    objectName: "pageArea"

    required property QtObject navigation

    Loader {
        id: page
        objectName: "pageLoader"
        anchors.fill: parent
        sourceComponent: root.navigation.fillsColumn ? filling : scrolling
    }

    Component {
        id: filling
        PagePlaceholder {
            anchors.fill: parent
            anchors.margins: 40
            entry: root.navigation.currentEntry
        }
    }

    Component {
        id: scrolling
        Flickable {
            id: flick
            objectName: "pageScroll"
            contentWidth: width
            contentHeight: content.implicitHeight + 160
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Connections {
                target: root.navigation
                function onCurrentChanged() { flick.contentY = 0 }
            }

            PagePlaceholder {
                id: content
                x: 40
                y: 40
                width: flick.width - 80
                entry: root.navigation.currentEntry
            }
        }
    }
}
