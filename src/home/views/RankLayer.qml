import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// The rank sheet over the whole window while its presenter has it open: the window dimmed, and a card inset 28
// from every edge. A click on the dimmed window, Escape or the close button closes it.
Item {
    id: root
    objectName: "rankLayer"

    required property QtObject overlays
    property QtObject pages: null

    // Built by its first showing, it still enters from hidden, as every later showing does.
    property bool entered: false
    readonly property bool shown: entered && overlays.rankOpen
    Component.onCompleted: Qt.callLater(() => root.entered = true)
    readonly property url bodySource: pages ? pages.rankSheetSource() : ""

    visible: shown || dimmer.opacity > 0

    Rectangle {
        id: dimmer
        objectName: "rankDimmer"
        anchors.fill: parent
        color: "black"
        opacity: root.shown ? 0.45 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.shown
            // Takes the hover from what the sheet covers, so a tooltip under it goes when the sheet opens.
            hoverEnabled: true
            onClicked: root.overlays.closeRank()
        }
    }

    Item {
        id: sheet
        objectName: "rankSheet"
        anchors.fill: parent
        anchors.margins: 28
        opacity: root.shown ? 1 : 0
        scale: root.shown ? 1 : 0.98
        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
        Behavior on scale {
            NumberAnimation {
                duration: 450
                easing.type: Easing.OutCubic
            }
        }

        SoftShadow {
            color: Qt.rgba(0, 0, 0, 0.45)
            radius: 30
            offsetY: 12
            shapeRadius: 22
        }
        // The user's scene behind the sheet too, so a scene chosen here shows at once.
        SpaceBackdrop {
            objectName: "rankBackdrop"
            radius: 22
        }
        Rectangle {
            anchors.fill: parent
            radius: 22
            color: "transparent"
            border.width: 1
            border.color: Theme.line(0.12, Appearance.dark)
        }
        // Clicks inside the sheet stay in the sheet and never reach the dimmer.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 30
            spacing: 22

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    spacing: 4
                    Eyebrow {
                        text: "Your rank"
                    }
                    // The body names where the user stands; the plain title until it is there.
                    Text {
                        objectName: "rankTitle"
                        Layout.fillWidth: true
                        text: body.item && body.item.headline ? body.item.headline : Texts.tr("My rank and unlocks")
                        font: Font.serif(32)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "rankSubline"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: body.item && body.item.subline ? body.item.subline : ""
                        font: Font.sans(13)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                SheetCloseButton {
                    objectName: "rankClose"
                    Layout.alignment: Qt.AlignTop
                    onClicked: root.overlays.closeRank()
                }
            }

            Loader {
                id: body
                objectName: "rankBody"
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: root.shown && root.bodySource.toString() !== ""
                onActiveChanged: {
                    if (active)
                        setSource(root.bodySource, root.pages.rankSheetProperties())
                }
            }
            Text {
                objectName: "rankBodyPending"
                visible: !body.active
                Layout.fillWidth: true
                Layout.fillHeight: true
                verticalAlignment: Text.AlignTop
                text: Texts.tr("This page is on its way.")
                font: Font.sans(13)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: root.shown
        context: Qt.WindowShortcut
        onActivated: root.overlays.closeRank()
    }
}
