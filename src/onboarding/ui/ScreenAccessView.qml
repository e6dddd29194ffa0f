import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Onboarding

// The screen-access guide's panel: its menu and close button, the three progress marks, the stage's title and words,
// its controls, a note and the offer to reset. Everything it says comes from the guide's state.
Item {
    id: root
    objectName: "screenAccessView"

    required property ScreenAccessGuide guide
    readonly property ScreenAccessState state: guide.state

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 16 + 22

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Qt.rgba(0.03, 0.03, 0.03, 1)
        border.width: 1
        border.color: Qt.alpha("white", 0.09)
    }

    ColumnLayout {
        id: column
        x: 22
        y: 16
        width: parent.width - 44
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            Item { Layout.fillWidth: true }
            ToolButton {
                id: menuButton
                objectName: "guideMenuButton"
                contentItem: Symbol { name: "ellipsis"; size: 15; color: Qt.alpha("white", 0.7) }
                background: null
                onClicked: menu.open()
                FittingMenu {
                    id: menu
                    objectName: "guideMenu"
                    y: menuButton.height
                    FittingMenuItem {
                        text: Texts.tr("Open your desktop's settings again")
                        onTriggered: root.state.openSettings()
                    }
                    FittingMenuItem {
                        text: Texts.tr("Skip the drag, it's in the list")
                        onTriggered: root.state.stage = ScreenAccessState.SwitchOn
                    }
                    FittingMenuItem {
                        text: Texts.tr("Reopen Ostrelle OS")
                        onTriggered: root.guide.relaunch()
                    }
                    FittingMenuSeparator {}
                    FittingMenuItem {
                        text: Texts.tr("Reset and ask again")
                        onTriggered: root.state.resetAndAsk()
                    }
                }
            }
            ToolButton {
                objectName: "guideCloseButton"
                contentItem: Symbol { name: "xmark"; size: 14; color: Qt.alpha("white", 0.7) }
                background: null
                ToolTip.visible: hovered
                ToolTip.text: Texts.tr("Close")
                onClicked: root.guide.close()
            }
        }

        Row {
            objectName: "stageDashes"
            Layout.alignment: Qt.AlignHCenter
            spacing: 7
            Repeater {
                model: 3
                delegate: Rectangle {
                    required property int index
                    readonly property bool lit: index < root.state.litDashes
                    objectName: "stageDash" + index
                    width: 42
                    height: 9
                    radius: 4.5
                    gradient: Gradient {
                        GradientStop { position: 0; color: lit ? Theme.brassSoft : Qt.alpha("white", 0.12) }
                        GradientStop { position: 1; color: lit ? Theme.brass : Qt.alpha("white", 0.12) }
                    }
                    border.width: 1
                    border.color: lit ? Qt.rgba(0.45, 0.34, 0.10, 0.8) : Qt.alpha("white", 0.08)
                }
            }
        }

        Column {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            spacing: 6
            Text {
                objectName: "guideTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.state.title
                font: Font.sans(19, Font.Bold)
                color: "white"
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "guideSubtitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.state.subtitle
                font: Font.sans(13)
                color: Qt.alpha("white", 0.55)
                wrapMode: Text.Wrap
            }
        }

        // The stage's controls.
        Loader {
            objectName: "stageControls"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 2
            sourceComponent: [dragControls, switchOnControls, verifyControls, reopenControls,
                              doneControls][root.state.stage]
        }

        Text {
            objectName: "guideNote"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: root.state.note
            font: Font.sans(12)
            color: "orange"
            wrapMode: Text.Wrap
        }

        Column {
            objectName: "resetOffer"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            visible: root.state.stuck
            spacing: 6
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr("Switched on and still not working? This session may not allow it at all.")
                font: Font.sans(12)
                color: Qt.alpha("white", 0.55)
                wrapMode: Text.Wrap
            }
            QuietButtonStyle {
                objectName: "resetButton"
                anchors.horizontalCenter: parent.horizontalCenter
                tint: Theme.brassSoft
                text: Texts.tr("Reset and ask again")
                onClicked: root.state.resetAndAsk()
            }
        }
    }

    Component {
        id: dragControls
        // Drag: the app's tile, which hands its desktop entry to a drop.
        RowLayout {
            spacing: 18
            Column {
                spacing: 6
                Rectangle {
                    objectName: "appTile"
                    width: 84
                    height: 84
                    radius: 18
                    color: "transparent"
                    border.width: 1.2
                    border.color: Qt.alpha(Theme.brass, 0.55)
                    Item {
                        id: tile
                        anchors.fill: parent
                        anchors.margins: 10
                        Drag.dragType: Drag.Automatic
                        Drag.supportedActions: Qt.CopyAction | Qt.LinkAction
                        Drag.mimeData: ({ "text/uri-list": root.guide.desktopFile.toString() })
                        Drag.active: dragArea.drag.active
                        Drag.onDragFinished: (dropAction) => root.state.dragEnded(dropAction !== Qt.IgnoreAction)
                        TorvanelMark {
                            anchors.centerIn: parent
                            height: 20
                        }
                        MouseArea {
                            id: dragArea
                            anchors.fill: parent
                            cursorShape: Qt.OpenHandCursor
                            drag.target: tile
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    Symbol { name: "arrow.up"; size: 11; color: Theme.brassSoft }
                    Text {
                        text: Texts.tr("Drag up")
                        font: Font.sans(11, Font.Medium)
                        color: Theme.brassSoft
                    }
                }
            }
            QuietButtonStyle {
                objectName: "alreadyThereButton"
                tint: "white"
                tintOpacity: 0.6
                text: Texts.tr("It's already there")
                onClicked: root.state.stage = ScreenAccessState.SwitchOn
            }
        }
    }
    Component {
        id: switchOnControls
        // Switch on: the switch to look for, and "It's on".
        Column {
            spacing: 14
            Rectangle {
                objectName: "switchPreview"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 42
                radius: 10
                color: Qt.alpha("white", 0.06)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 10
                    TorvanelMark { Layout.preferredHeight: 18 }
                    Text {
                        text: "Ostrelle OS"
                        font: Font.sans(13, Font.Medium)
                        color: "white"
                    }
                    Item { Layout.fillWidth: true }
                    Rectangle {
                        width: 34
                        height: 20
                        radius: 10
                        color: Theme.brass
                        Rectangle {
                            x: 16
                            y: 2
                            width: 16
                            height: 16
                            radius: 8
                            color: "white"
                        }
                    }
                }
            }
            GlossyPillButton {
                objectName: "itsOnButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("It's on")
                onClicked: root.state.stage = ScreenAccessState.Verify
            }
        }
    }
    Component {
        id: verifyControls
        GlossyPillButton {
            objectName: "grantButton"
            text: Texts.tr("Grant Access")
            busy: root.state.checking
            enabled: !root.state.checking
            onClicked: root.state.verify()
        }
    }
    Component {
        id: reopenControls
        GlossyPillButton {
            objectName: "reopenButton"
            text: Texts.tr("Reopen Ostrelle OS")
            onClicked: root.guide.relaunch()
        }
    }
    Component {
        id: doneControls
        Item {
            implicitWidth: 40
            implicitHeight: 40
            Symbol {
                objectName: "doneSymbol"
                anchors.centerIn: parent
                name: "checkmark.circle.fill"
                size: 40
                color: "#34c759"
            }
        }
    }
}
