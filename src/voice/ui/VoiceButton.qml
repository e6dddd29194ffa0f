import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The floating voice button: a gold orb that opens voice mode, with a breathing ring while a conversation runs
// and a close badge while the pointer is over it. Its context menu and tooltips open through the host window.
Item {
    id: root

    required property var button
    property var host: null // the button's window; none when drawn alone
    property string companionName

    readonly property string tip: badgeHover.hovered ? button.dismissHelp : button.tooltip(companionName)
    property bool tipShown: false

    width: 60
    height: 60

    // Once shown, the tooltip follows the pointer between the orb and the badge.
    onTipChanged: {
        if (tipShown)
            host.showTip(tip, hover.point.position)
    }

    HoverHandler {
        id: hover
        onHoveredChanged: {
            if (hovered || !root.host)
                return
            root.tipShown = false
            root.host.showTip("", point.position)
        }
    }
    // A tooltip after the pointer has rested a moment, as tooltips do.
    Timer {
        interval: 700
        running: hover.hovered && root.host !== null && !root.tipShown
        onTriggered: {
            root.tipShown = true
            root.host.showTip(root.tip, hover.point.position)
        }
    }

    // Dragging anywhere moves the window; the window manager does the move, so it never fights the pointer.
    DragHandler {
        target: null
        onActiveChanged: {
            if (active)
                root.Window.window.startSystemMove()
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (eventPoint) => {
            if (root.host)
                root.host.showMenu(eventPoint.position)
        }
    }

    LayerLoop {
        objectName: "voiceButtonRing"
        anchors.centerIn: parent
        visible: root.button.live
        loopEnabled: root.button.live
        width: 52
        height: 52
        timing: root.button.ringTiming

        Rectangle {
            width: 52
            height: 52
            radius: 26
            color: "transparent"
            border.width: 2
            border.color: Qt.alpha(Theme.goldSoft, 0.8)
        }
    }

    Item {
        id: orb
        objectName: "voiceButtonOrb"
        anchors.centerIn: parent
        width: 44
        height: 44
        scale: hover.hovered ? 1.08 : 1
        Behavior on scale {
            NumberAnimation { duration: MotionState.reduceMotion ? 0 : 250; easing.type: Easing.OutBack }
        }
        Accessible.role: Accessible.Button
        Accessible.name: root.button.tooltip(root.companionName)

        SoftShadow {
            anchors.fill: parent
            offsetY: 2
            color: Qt.alpha("black", 0.35)
            radius: 4
            shapeRadius: -1
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            radial: true
            fillColors: [Theme.goldSoft, Theme.gold, Qt.alpha(Theme.gold, 0.7)]
            fillStops: [0, 0.5, 1]
            strokeColors: [Qt.alpha("white", 0.4)]
            strokeWidth: 0.8
            enabled: false
        }
        Symbol {
            anchors.centerIn: parent
            name: root.button.symbol
            size: 18
            color: Qt.alpha("black", 0.75)
        }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onTapped: root.button.activate()
        }
    }

    Rectangle {
        id: badge
        objectName: "voiceButtonBadge"
        visible: opacity > 0
        opacity: hover.hovered ? 1 : 0
        scale: hover.hovered ? 1 : 0.6
        Behavior on opacity { NumberAnimation { duration: MotionState.reduceMotion ? 0 : 120; easing.type: Easing.OutQuad } }
        Behavior on scale { NumberAnimation { duration: MotionState.reduceMotion ? 0 : 120; easing.type: Easing.OutQuad } }
        anchors.top: parent.top
        anchors.right: parent.right
        width: 18
        height: 18
        radius: 9
        color: Qt.alpha("black", 0.8)
        border.width: 0.6
        border.color: Qt.alpha("white", 0.35)
        Accessible.role: Accessible.Button
        Accessible.name: root.button.dismissText
        Symbol { anchors.centerIn: parent; name: "xmark"; size: 8; color: "white" }
        HoverHandler { id: badgeHover }
        TapHandler { onTapped: root.button.dismiss() }
    }
}
