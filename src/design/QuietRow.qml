import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A full-width row of a calm list: icon, title, status and a chevron (or the caller's accessory).
// Clicking the label area calls toggle; the accessory and the outer margins do not.
Item {
    id: root

    property string symbol
    property string title
    property string status
    property bool done: false
    property color tint: Appearance.gold
    property bool open: false
    signal toggle()
    // The accessory, when the row has one (a switch, for example); it replaces the chevron.
    default property alias accessory: accessoryHolder.data
    readonly property bool hasAccessory: accessoryHolder.children.length > 0
    readonly property bool hovering: rowHover.hovered

    implicitWidth: 16 + label.implicitWidth + (hasAccessory ? 12 + accessoryHolder.implicitWidth : 0) + 16
    implicitHeight: Math.max(label.implicitHeight, accessoryHolder.implicitHeight) + 26

    Rectangle {
        objectName: "rowWash"
        anchors.fill: parent
        color: Theme.line(Calm.rowWash(root.hovering, root.open), Appearance.dark)
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
    HoverHandler { id: rowHover }

    Item {
        id: label
        objectName: "rowLabel"
        x: 16
        width: root.width - 32 - (root.hasAccessory ? accessoryHolder.width + 12 : 0)
        height: parent.height - 26
        y: 13
        implicitWidth: 32 + titleText.implicitWidth + (statusText.visible ? 12 + statusText.implicitWidth : 0)
                       + (chevron.visible ? 12 + chevron.width : 0)
        implicitHeight: Math.max(icon.height, titleText.implicitHeight, statusText.implicitHeight)

        Symbol {
            id: icon
            objectName: "rowIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            name: Calm.rowSymbol(root.done, root.symbol)
            size: 15
            color: root.done ? Appearance.gold : root.tint
        }
        Text {
            id: titleText
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, (chevron.visible ? chevron.x : parent.width) - x - 12
                            - (statusText.visible ? statusText.implicitWidth + 12 : 0))
            text: Texts.tr(root.title)
            // Titles and statuses carry what people typed (a commitment, a partner's name): never markup.
            textFormat: Text.PlainText
            font: Font.sans(14, Font.Medium)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        Text {
            id: statusText
            objectName: "rowStatus"
            visible: Calm.showsStatus(root.status)
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: chevron.visible ? chevron.left : parent.right
            anchors.rightMargin: chevron.visible ? 12 : 0
            text: Texts.tr(root.status)
            textFormat: Text.PlainText
            font: Font.sans(12)
            color: root.done ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Symbol {
            id: chevron
            objectName: "rowChevron"
            visible: Calm.showsChevron(root.hasAccessory)
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            name: "chevron.right"
            size: 11
            color: Calm.label(3, Appearance.dark)
            rotation: Calm.chevronRotation(root.open)
            Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        }
        TapHandler {
            onTapped: root.toggle()
        }
    }
    Item {
        id: accessoryHolder
        objectName: "rowAccessory"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
