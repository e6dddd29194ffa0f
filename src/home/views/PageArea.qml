import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The page shown. A page whose subsystem draws it shows that view, built with the objects the composition root
// gave it; it fills the column and scrolls itself. Every other page shows a quiet placeholder: pages that fill
// the column stand alone, the rest scroll, starting at the top on every switch.
Item {
    id: root
    objectName: "pageArea"

    required property QtObject navigation
    property QtObject pages: null

    readonly property url viewSource: pages ? pages.source(navigation.current) : ""

    Loader {
        id: view
        objectName: "pageView"
        anchors.fill: parent
        active: root.viewSource.toString() !== ""

        property int shownPage: -1

        // Builds the current page's view once per switch to it.
        function reload() {
            const page = root.navigation.current
            const source = root.pages ? root.pages.source(page) : ""
            if (source.toString() === "") {
                shownPage = -1
                return
            }
            if (shownPage === page)
                return
            shownPage = page
            setSource(source, root.pages.properties(page))
        }

        Connections {
            target: root.navigation
            function onCurrentChanged() { view.reload() }
        }
        Component.onCompleted: reload()
    }

    Loader {
        id: page
        objectName: "pageLoader"
        anchors.fill: parent
        active: !view.active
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
