import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls

// The figure chooser as a sheet over the home window while the sidebar's companion is being chosen. Every opening
// builds the chooser anew; its close button, Escape or a click beside it ends the choosing.
Popup {
    id: root
    objectName: "personaSheet"

    property QtObject pages: null
    property bool choosing: false

    signal finished

    readonly property url viewSource: pages ? pages.figurePickerSource() : ""
    readonly property QtObject picker: pages ? pages.figurePickerProperties().viewModel || null : null
    readonly property size sheet: picker && parent
                                  ? picker.sheetSize(Qt.size(parent.width, parent.height),
                                                     Qt.size(Screen.desktopAvailableWidth,
                                                             Screen.desktopAvailableHeight))
                                  : Qt.size(0, 0)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 0
    width: parent ? Math.min(sheet.width, parent.width - 24) : 0
    height: parent ? Math.min(sheet.height, parent.height - 24) : 0
    visible: choosing && viewSource.toString() !== ""
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: chooser.setSource(root.viewSource, Object.assign({
        // The text-size factor, as the fonts apply it.
        "portrait": root.picker ? root.picker.portraitSide(Screen.desktopAvailableHeight,
                                                            Font.sans(10).pointSize / 10) : 300
    }, root.pages.figurePickerProperties()))
    onClosed: {
        chooser.source = ""
        root.finished()
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    background: null

    contentItem: Loader {
        id: chooser
        objectName: "personaLoader"
        focus: true
        onLoaded: item.forceActiveFocus()
    }

    Connections {
        target: chooser.item
        ignoreUnknownSignals: true
        function onClosed() { root.close() }
    }
}
