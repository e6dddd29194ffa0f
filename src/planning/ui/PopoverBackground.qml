import VellmoraQuibra.Design
import QtQuick

// The card of a popover below a button, with its arrow pointing up at the button's middle; or above it, pointing down.
Item {
    id: root

    // Where the arrow's middle sits, from the card's left edge.
    property real arrowX: width / 2
    property bool pointsDown: false

    Rectangle {
        objectName: "popoverArrow"
        width: 14
        height: 14
        rotation: 45
        x: Math.round(root.arrowX - width / 2)
        y: root.pointsDown ? root.height - height / 2 : -height / 2
        color: Appearance.cardDeep
        border.width: 1
        border.color: Qt.alpha(Appearance.goldSoft, 0.3)
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Appearance.cardDeep
        border.width: 1
        border.color: Qt.alpha(Appearance.goldSoft, 0.3)
    }
    Rectangle {
        // Covers the arrow's half inside the card, so that it joins the card without a seam.
        width: 18
        height: 8
        x: Math.round(root.arrowX - width / 2)
        y: root.pointsDown ? root.height - 1 - height : 1
        color: Appearance.cardDeep
    }
}
