import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls

// One column of a time (hours or minutes): three labels on show, the middle one chosen. It follows `chosen` and
// reports a pick when the user has turned it to rest.
Tumbler {
    id: control

    property int chosen: 0
    signal picked(int index)

    implicitWidth: 56
    implicitHeight: 84
    visibleItemCount: 3
    currentIndex: chosen
    onMovingChanged: {
        if (!moving)
            control.picked(currentIndex)
    }

    delegate: Text {
        required property string modelData
        required property int index
        text: modelData
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Font.sans(15, index === control.currentIndex ? Font.Semibold : Font.Regular)
        color: index === control.currentIndex ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (control.visibleItemCount / 2 + 0.5)
        TapHandler {
            onTapped: control.picked(parent.index)
        }
    }
}
