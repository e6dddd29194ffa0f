import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Redirect

// A ring that fills clockwise from the top in the given seconds, from the moment it is shown. The time itself
// is kept by the flow; the ring only draws it.
Item {
    id: root

    property real seconds: 30
    property real progress: 0

    implicitWidth: 120
    implicitHeight: 120

    NumberAnimation on progress {
        from: 0
        to: 1
        duration: root.seconds * 1000
        running: true
    }
    onProgressChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        anchors.fill: parent
        renderStrategy: Canvas.Cooperative
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const r = (width - 8) / 2
            context.lineWidth = 8
            context.strokeStyle = Qt.rgba(1, 1, 1, 0.12)
            context.lineCap = "butt"
            context.beginPath()
            context.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            context.stroke()
            if (root.progress <= 0)
                return
            context.strokeStyle = RedirectLook.gold
            context.lineCap = "round"
            context.beginPath()
            context.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * root.progress)
            context.stroke()
        }
    }
}
