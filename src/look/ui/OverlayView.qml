import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Look
import VellmoraQuibra.Language

// The click-through layer over the look's screen: the thinking badge, the glide to the target with its pointer
// ring, or the error note, as the overlay's phase says. Positions are the screen's own points.
Item {
    id: root

    required property OverlayController controller
    // Without a compositor nothing may be see-through: every piece gets an opaque backdrop.
    required property bool opaque

    ThinkingView {
        objectName: "thinkingBadge"
        visible: root.controller.phase === OverlayController.Thinking
        who: root.controller.who
        opaque: root.opaque
        x: root.controller.thinkingCentre.x - width / 2
        y: root.controller.thinkingCentre.y - height / 2
    }

    PointerRing {
        id: ring
        objectName: "pointerRing"
        visible: root.controller.glide !== null && root.controller.glide.ringShown
        // It comes in fading and growing about its centre.
        onVisibleChanged: if (visible) ringEntrance.restart()
        typed: root.controller.glide ? root.controller.glide.typedLabel : ""
        gold: root.controller.gold
        x: (root.controller.glide ? root.controller.glide.to.x : 0) - width / 2
        y: (root.controller.glide ? root.controller.glide.to.y : 0) - height / 2
    }

    ParallelAnimation {
        id: ringEntrance
        NumberAnimation { target: ring; property: "opacity"; from: 0; to: 1; duration: 350; easing.type: Easing.InOutQuad }
        NumberAnimation {
            target: ring
            property: "scale"
            from: root.controller.glide ? root.controller.glide.ringEntranceScale : 1
            to: 1
            duration: 350
            easing.type: Easing.InOutQuad
        }
    }

    Orb {
        objectName: "glideOrb"
        size: 26
        visible: root.controller.glide !== null && root.controller.glide.orbShown
        opacity: root.controller.glide ? root.controller.glide.orbOpacity : 0
        x: (root.controller.glide ? root.controller.glide.orbPosition.x : 0) - width / 2
        y: (root.controller.glide ? root.controller.glide.orbPosition.y : 0) - height / 2
    }

    Rectangle {
        objectName: "errorNote"
        visible: root.controller.phase === OverlayController.Error
        // At most 320 points wide, its padding included.
        width: Math.min(note.implicitWidth + 24, 320)
        height: note.implicitHeight + 24
        x: root.controller.noteCentre.x - width / 2
        y: root.controller.noteCentre.y - height / 2
        radius: 12
        color: Theme.panelFill(root.opaque)
        Text {
            id: note
            x: 12
            y: 12
            width: parent.width - 24
            text: Texts.tr(root.controller.message)
            wrapMode: Text.Wrap
            font: Font.sans(13, Font.Regular)
            color: "white"
        }
    }
}
