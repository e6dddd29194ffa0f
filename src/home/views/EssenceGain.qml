import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home

// The "+n" over the essence total: shown at full strength when the total rises, then floating up while it fades.
// Takes no input; a fall, the same total or the first one shows nothing.
Item {
    id: root
    objectName: "essenceGain"

    property int total
    // 0 at a rise, 1 at rest (invisible).
    property real progress: 1

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    enabled: false

    EssenceGainRule {
        id: rule
        total: root.total
        onRose: pulse.restart()
    }
    NumberAnimation {
        id: pulse
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 1400
        easing.type: Easing.OutQuad
    }

    Rectangle {
        id: label
        objectName: "essenceGainLabel"
        anchors.right: parent.right
        // 4 above its place at the rise, 26 above once faded; without motion it fades where it appeared.
        y: MotionState.reduceMotion ? -4 : -4 - 22 * root.progress
        opacity: rule.gain > 0 ? 1 - root.progress : 0
        implicitWidth: figure.implicitWidth + 12
        implicitHeight: figure.implicitHeight + 4
        width: implicitWidth
        height: implicitHeight
        radius: height / 2
        color: Qt.alpha(Appearance.gold, 0.18)

        Text {
            id: figure
            objectName: "essenceGainText"
            anchors.centerIn: parent
            text: Texts.trf("+%lld", [rule.gain])
            font: Font.mono(12, Font.Semibold)
            color: Appearance.goldSoft
        }
    }
}
