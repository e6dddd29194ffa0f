// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls as C
import VellmoraQuibra.Language
import VellmoraQuibra.Blocking

// Pick a faith tradition and switch on the guards it commonly asks for, one by one or all at once; a
// tradition with a rest day offers to lock for its length.
Column {
    id: root
    objectName: "faithGuardsCard"

    required property GuardPageModel guard

    spacing: 14

    Text {
        width: parent.width
        text: Texts.tr("Guard what your faith asks you to guard. Optional, and every guard stays your choice.")
        font: Font.sans(13)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    Flickable {
        width: parent.width
        height: chips.height
        contentWidth: chips.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: chips
            spacing: 8
            Repeater {
                model: root.guard.traditions
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    objectName: "chip_" + modelData.id
                    width: chipRow.implicitWidth + 24
                    height: chipRow.implicitHeight + 14
                    radius: height / 2
                    color: Theme.line(0.06, Appearance.dark)
                    border.width: modelData.selected ? 0 : 1
                    border.color: Theme.line(0.12, Appearance.dark)
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        visible: chip.modelData.selected
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.brassSoft }
                            GradientStop { position: 1; color: Theme.brass }
                        }
                    }
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        Text {
                            text: chip.modelData.symbol
                            font.pixelSize: 14
                            color: chip.modelData.selected ? Qt.rgba(0, 0, 0, 0.85) : Calm.label(1, Appearance.dark)
                        }
                        Text {
                            text: chip.modelData.tradition
                            font: Font.sans(13, Font.Medium)
                            color: chip.modelData.selected ? Qt.rgba(0, 0, 0, 0.85) : Calm.label(1, Appearance.dark)
                        }
                    }
                    TapHandler { onTapped: root.guard.chooseTradition(chip.modelData.id) }
                }
            }
        }
    }
    Column {
        id: detail
        objectName: "faithDetail"
        width: parent.width
        spacing: 10
        visible: root.guard.hasChosen
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }

        Text {
            width: parent.width
            text: root.guard.hasChosen ? root.guard.chosen.intro : ""
            font: Font.serif(17, Font.SerifItalic)
            color: Appearance.goldSoft
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: root.guard.hasChosen ? root.guard.chosen.items : []
            delegate: Item {
                id: itemRow
                required property var modelData
                width: detail.width
                height: Math.max(texts.implicitHeight, 22)
                Symbol {
                    id: itemSymbol
                    width: 20
                    name: itemRow.modelData.symbol
                    size: 14
                    color: Appearance.gold
                }
                Column {
                    id: texts
                    anchors.left: itemSymbol.right
                    anchors.leftMargin: 12
                    anchors.right: itemSwitch.left
                    anchors.rightMargin: 12
                    spacing: 2
                    Text {
                        width: parent.width
                        text: itemRow.modelData.title
                        font: Font.sans(13, Font.Semibold)
                        color: Calm.label(1, Appearance.dark)
                    }
                    Text {
                        width: parent.width
                        text: itemRow.modelData.why
                        font: Font.sans(12)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                }
                GuardSwitch {
                    id: itemSwitch
                    objectName: "itemSwitch_" + itemRow.modelData.category
                    anchors.right: parent.right
                    checked: itemRow.modelData.on
                    enabled: itemRow.modelData.enabled
                    onChanged: on => {
                        root.guard.setCategory(itemRow.modelData.category, on)
                        checked = Qt.binding(() => itemRow.modelData.on)
                    }
                }
            }
        }
        Row {
            spacing: 10
            SecondaryButtonStyle {
                objectName: "allOnButton"
                text: root.guard.allOnTitle
                enabled: !root.guard.allOn
                onClicked: root.guard.turnAllOn()
            }
            SecondaryButtonStyle {
                objectName: "restDayButton"
                visible: root.guard.hasRestDay
                text: root.guard.restButtonTitle
                icon.name: "moon.zzz"
                enabled: !root.guard.locked
                onClicked: root.guard.keepRestDay()
                C.ToolTip.visible: hovered
                C.ToolTip.text: root.guard.restNote
            }
        }
        Text {
            width: parent.width
            text: Texts.tr("Practice varies by community and by person. These are common guards, not rulings.")
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
            wrapMode: Text.WordWrap
        }
    }
}
