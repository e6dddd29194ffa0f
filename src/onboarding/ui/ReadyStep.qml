import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Onboarding

// The last step: the companion's figure, the three shortcuts, the first look or the hint to sign in, and the
// daily allowance.
Column {
    id: root
    objectName: "readyStep"

    required property ReadyStepModel step

    // "See all": the figure chooser, which the window shows over the flow.
    signal seeAll

    spacing: 16

    Eyebrow {
        anchors.horizontalCenter: parent.horizontalCenter
        text: QT_TRID_NOOP("You're ready")
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Who walks with you?")
        font: Font.serif(32)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.Wrap
    }

    // As many tiles a line as fit, the lines centred.
    Flow {
        id: tiles
        objectName: "figureTiles"
        readonly property int perLine: Math.max(1, Math.floor((root.width + spacing) / (70 + spacing)))
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.step.figures.length, perLine) * (70 + spacing) - spacing
        spacing: 12

        Repeater {
            model: root.step.figures
            delegate: AbstractButton {
                id: tile
                required property var modelData
                readonly property bool selected: modelData.id === root.step.chosen
                objectName: "figureTile_" + modelData.id
                width: 70
                implicitHeight: tileColumn.implicitHeight
                Accessible.name: modelData.name
                Accessible.selected: selected
                onClicked: root.step.choose(modelData.id)

                Column {
                    id: tileColumn
                    width: parent.width
                    spacing: 6
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 64
                        height: 64
                        scale: tile.selected ? 1.06 : 1
                        Behavior on scale { enabled: !MotionState.reduceMotion; SpringAnimation { spring: 6; damping: 1 } }
                        VellmoraFace {
                            anchors.centerIn: parent
                            size: 58
                            figure: tile.modelData.id
                        }
                        Rectangle {
                            objectName: "figureRing"
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: tile.selected ? 2 : 0
                            border.color: Appearance.goldSoft
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.modelData.name
                        font: Font.sans(11, tile.selected ? Font.Semibold : Font.Regular)
                        color: tile.selected ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: font.pointSize * 0.75
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Text {
            objectName: "chosenLine"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - seeAll.width - 6)
            text: root.step.chosenLine
            font: Font.serif(14, Font.SerifItalic)
            color: Appearance.goldSoft
            elide: Text.ElideRight
        }
        QuietButtonStyle {
            id: seeAll
            objectName: "seeAllButton"
            // Legible on the light backdrop too.
            tint: Appearance.gold
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("See all")
            onClicked: root.seeAll()
        }
    }

    // The keys in one column as wide as the widest, at least 96 points at the standard text size.
    GridLayout {
        objectName: "shortcutLines"
        width: parent.width
        columns: 2
        columnSpacing: 14
        rowSpacing: 10
        Repeater {
            model: root.step.shortcuts
            delegate: Keycap {
                required property var modelData
                Layout.row: index
                Layout.column: 0
                Layout.minimumWidth: Math.round(96 * Font.sans(10).pointSize / 10)
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
                required property int index
                text: modelData.keys
            }
        }
        Repeater {
            model: root.step.shortcuts
            delegate: Text {
                required property var modelData
                required property int index
                Layout.row: index
                Layout.column: 1
                Layout.fillWidth: true
                text: modelData.text
                font: Font.sans(14)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
    }

    SecondaryButtonStyle {
        objectName: "firstLookButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.step.offer === ReadyStepModel.FirstLook
        text: Texts.tr("Try a quibra now")
        icon.name: "eye"
        ToolTip.visible: hovered
        ToolTip.text: Texts.tr("The Vellmora looks at what's on your screen behind this window and names one thing. "
                               + "Uses one of today's free quibras.")
        onClicked: root.step.tryFirstLook()
    }
    Text {
        objectName: "signInHint"
        width: parent.width
        visible: root.step.offer === ReadyStepModel.SignInHint
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.")
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.")
        font: Font.sans(12)
        color: Appearance.goldSoft
        wrapMode: Text.Wrap
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ "
                       + "shows every shortcut.")
        font: Font.sans(12)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
