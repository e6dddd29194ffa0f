import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The page shown. A page whose subsystem draws it shows that view, built with the objects the composition root
// gave it; it fills the column and scrolls itself. Every other page shows a quiet placeholder: pages that fill the
// column stand alone, the rest scroll. Every switch starts a fresh page at the top with every section closed: the
// view of the page left is let go, and the page shown is built anew, so only one page's view is alive at a time.
Item {
    id: root
    objectName: "pageArea"

    required property QtObject navigation
    property QtObject pages: null

    readonly property url viewSource: pages ? pages.source(navigation.current) : ""

    // The current page's view, built by setSource so that its required view model is there from the start. Cleared
    // first: the loader would keep a view whose address it is given again.
    Loader {
        id: view
        objectName: "pageView"
        anchors.fill: parent

        function build() {
            setSource("")
            const source = root.pages ? root.pages.source(root.navigation.current) : ""
            if (source.toString() !== "")
                setSource(source, root.pages.properties(root.navigation.current))
        }

        Connections {
            target: root.navigation
            function onCurrentChanged() { view.build() }
        }
        Component.onCompleted: build()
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
