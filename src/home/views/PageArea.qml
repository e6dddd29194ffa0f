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

    // One loader per page with a view. A view is built the first time its page is shown, or before that in the
    // background once the window has drawn, and is then kept: switching back to a page only shows it again.
    // An instantiator, not a repeater: the views stay children of this area, where lookups by name find them.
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
                // A build in the background never holds up a frame; the page being shown finishes at once. Set once
                // here, not bound: a loader turned synchronous halfway through a build loses the page's properties.
                asynchronous = !current
                setSource(root.pages.source(modelData), root.pages.properties(modelData))
            }

            onCurrentChanged: {
                if (current)
                    build()
            }
            Connections {
                target: root.pages
                function onBuildAheadChanged() {
                    if (root.pages.buildAhead)
                        view.build()
                }
            }
            Component.onCompleted: {
                if (current || root.pages.buildAhead)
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
