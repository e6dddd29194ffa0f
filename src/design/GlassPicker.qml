import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import QtQuick.Controls

// A menu picker in a glass capsule: an optional secondary title, then the current choice in
// goldSoft with an up-down chevron. options: [{value, label, divider, enabled}]; choosing an entry emits
// chosen(value). The caller keeps current in step with its selection.
Item {
    id: root

    property string title
    property var selection
    property string current
    property var options: []
    readonly property bool hovering: capsuleHover.hovered
    readonly property int selectedIndex: FieldLook.selectedIndex(options, selection)
    signal chosen(var value)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 10

        Text {
            objectName: "pickerTitle"
            visible: root.title.length > 0
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr(root.title)
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
        }
        Item {
            id: capsule
            objectName: "pickerCapsule"
            implicitWidth: capsuleRow.implicitWidth + 28
            implicitHeight: capsuleRow.implicitHeight + 14

            GradientShape {
                anchors.fill: parent
                radius: -1
                fillColors: [FieldLook.controlGlass(FieldLook.pickerFill(root.hovering), Appearance.dark)]
                strokeColors: [root.hovering ? Qt.alpha(Appearance.goldSoft, 0.45) : Theme.line(0.12, Appearance.dark)]
                strokeWidth: 1
            }
            Row {
                id: capsuleRow
                anchors.centerIn: parent
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.tr(root.current)
                    font: Font.sans(13, Font.Medium)
                    color: Appearance.goldSoft
                    maximumLineCount: 1
                }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.up.chevron.down"
                    size: 9
                    color: Calm.label(2, Appearance.dark)
                }
            }
            HoverHandler { id: capsuleHover }
            TapHandler {
                // The tap is the capsule's alone, so nothing under a popup the picker sits in hears it.
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: menu.popup(capsule, 0, capsule.height + 4)
            }
        }
    }

    Menu {
        id: menu
        objectName: "pickerMenu"

        Instantiator {
            model: root.options
            delegate: QtObject {
                required property var modelData
                required property int index
                // Made once, as the entry is added: made by a binding, a new entry came whenever the model's data or
                // index moved, and the one in the menu was left there when its option went.
                property var entry: null
                Component.onCompleted: {
                    entry = modelData.divider ? separator.createObject(null)
                                              : item.createObject(null, {
                                                                      "text": Texts.tr(modelData.label),
                                                                      "entryIndex": index,
                                                                      "value": modelData.value,
                                                                      "enabled": modelData.enabled !== false
                                                                  })
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object.entry)
            onObjectRemoved: (index, object) => menu.removeItem(object.entry)
        }
    }
    Component {
        id: item
        MenuItem {
            property var value
            property int entryIndex: -1
            checkable: true
            checked: entryIndex === root.selectedIndex
            onTriggered: root.chosen(value)
        }
    }
    Component {
        id: separator
        MenuSeparator {}
    }
}
