import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls

// The plan picker as a sheet over the home window while the model asks for the plans. Every opening builds the
// picker anew; any way of closing it (its close button, Escape, a click beside it) clears the model's request.
Popup {
    id: root
    objectName: "plansSheet"

    required property QtObject model
    property QtObject pages: null

    readonly property url viewSource: pages ? pages.plansSource() : ""

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 0
    // Never wider or taller than the window; a picker taller than that scrolls.
    width: Math.min(implicitWidth, (parent ? parent.width : implicitWidth) - 48)
    height: Math.min(implicitHeight, (parent ? parent.height : implicitHeight) - 48)
    focus: true
    visible: root.model.showPlans && root.viewSource.toString() !== ""
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: picker.setSource(root.viewSource, root.pages.plansProperties())
    onClosed: {
        picker.source = ""
        root.model.showPlans = false
    }

    background: Rectangle {
        color: Appearance.cardDeep
        border.width: 1
        border.color: Qt.alpha(Appearance.goldSoft, 0.3)
    }

    contentItem: Flickable {
        objectName: "plansScroll"
        implicitWidth: picker.implicitWidth
        implicitHeight: picker.implicitHeight
        contentWidth: width
        contentHeight: picker.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Loader {
            id: picker
            objectName: "plansLoader"
            width: parent.width
            height: item ? item.implicitHeight : 0
            focus: true
        }
    }
}
