import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The page shown. A page whose subsystem draws it shows that view, built with the objects the composition root
// gave it and kept once built; it fills the column and scrolls itself. Every other page shows a quiet placeholder:
// pages that fill the column stand alone, the rest scroll, starting at the top on every switch.
Item {
    id: root
    objectName: "pageArea"

    required property QtObject navigation
    property QtObject pages: null

    readonly property url viewSource: pages ? pages.source(navigation.current) : ""

    // One loader per page with a view. A view is built the first time its page is shown and is then kept: switching
    // back to a page only shows it again. An instantiator, not a repeater: the views stay children of this area,
    // where lookups by name find them.
    Instantiator {
        model: root.pages ? root.pages.viewPages() : []
        delegate: Loader {
            id: view
            objectName: "pageView"
            parent: root

            required property int modelData
            readonly property bool current: root.navigation.current === modelData
            property bool built: false

            anchors.fill: parent
            visible: current

            function build() {
                if (built)
                    return
                built = true
                setSource(root.pages.source(modelData), root.pages.properties(modelData))
            }

            onCurrentChanged: {
                if (current)
                    build()
            }
            Component.onCompleted: {
                if (current)
                    build()
            }
        }
    }

    Loader {
        id: page
        objectName: "pageLoader"
        anchors.fill: parent
        active: root.viewSource.toString() === ""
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
