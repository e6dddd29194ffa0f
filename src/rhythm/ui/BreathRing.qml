import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A ring that breathes on its own: each ten-second cycle grows for four seconds and settles for six. Drawn still
// (Reduce motion) it rests at its first pose.
LayerLoop {
    id: root
    objectName: "breathRing"

    width: 46
    height: 46
    shadowColor: Theme.brass
    shadowOpacity: 0.5
    timing: ({
        poses: [
            { scale: 0.86, opacity: 1, offsetY: 0, turn: 0, shadowRadius: 4 },
            { scale: 1.12, opacity: 1, offsetY: 0, turn: 0, shadowRadius: 12 },
            { scale: 0.86, opacity: 1, offsetY: 0, turn: 0, shadowRadius: 4 }
        ],
        times: [0, 0.4, 1.0],
        duration: 10,
        curve: "easeInOut",
        delay: 0
    })

    Rectangle {
        width: 46
        height: 46
        radius: 23
        color: "transparent"
        border.width: 2
        border.color: Qt.alpha(Theme.brassSoft, 0.75)
    }
}
