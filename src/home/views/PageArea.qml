import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home

// The page shown. A page whose subsystem draws it shows that view, built with the objects the composition root
// gave it; it fills the column and scrolls itself. Every other page shows a quiet placeholder: pages that fill the
// column stand alone, the rest scroll. Every switch starts a fresh page at the top with every section closed: the page
// shown is built anew into one of two holders while the view of the page left, hidden in the other, goes once the
// window has drawn the page shown, so the switch does not wait for its teardown. Apart from that moment only one
// page's view is alive.
Item {
    id: root
    objectName: "pageArea"

    required property QtObject navigation
    property QtObject pages: null

    readonly property url viewSource: pages ? pages.source(navigation.current) : ""
    // The holder of the page shown; the other holds nothing or the view of the page left.
    property Loader shownView: null

    // The current page's view, built by setSource so that its required view model is there from the start. Cleared
    // first: a holder would keep a view whose address it is given again.
    function build() {
        const into = root.shownView === firstView ? secondView : firstView
        const left = root.shownView
        const source = root.pages ? root.pages.source(root.navigation.current) : ""
        // A view still waiting to go is cleared here at once, telling its model it leaves before the new view comes.
        into.setSource("")
        if (left)
            left.visible = false
        into.visible = true
        root.shownView = into
        if (source.toString() !== "") {
            compiled.keep(source)
            into.setSource(source, root.pages.properties(root.navigation.current))
        }
        if (left)
            handover.close()
    }
    Connections {
        target: root.navigation
        function onCurrentChanged() { root.build() }
    }
    Component.onCompleted: build()

    CompiledPages {
        id: compiled
    }
    FrameGate {
        id: handover
        onOpenChanged: {
            if (open)
                (root.shownView === firstView ? secondView : firstView).setSource("")
        }
    }
    Loader {
        id: firstView
        objectName: "pageView"
        anchors.fill: parent
    }
    Loader {
        id: secondView
        objectName: "pageView"
        anchors.fill: parent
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
