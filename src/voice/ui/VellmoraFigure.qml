import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Voice

// The companion's figure: its picture (or the orb when there is none) floating over a soft halo in the mood's
// colour, and, when showLine is set, the line that says how it is. Everything scales from size, the figure's
// height; the model decides the mood, the texts and the light.
Column {
    id: root

    required property var figure
    property real size: 120
    property bool showLine: true
    // Drawn over a dark backdrop, as everywhere but the light home window.
    property bool dark: true

    spacing: 10
    Accessible.role: Accessible.Graphic
    Accessible.name: figure.accessibleName

    Item {
        id: stage
        objectName: "figureStage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1.3 * root.size
        height: 1.12 * root.size

        LayerLoop {
            id: halo
            objectName: "figureHalo"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 0.06 * root.size
            width: 1.25 * root.size
            height: width
            loopEnabled: root.figure.haloPulses
            timing: root.figure.haloTiming

            GradientShape {
                property real intensity: root.figure.haloIntensity
                Behavior on intensity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                width: halo.width
                height: halo.height
                radius: -1
                radial: true
                fillColors: [Qt.alpha(root.figure.moodColour, intensity), Qt.alpha(root.figure.moodColour, 0.3 * intensity),
                    Qt.alpha(root.figure.moodColour, 0)]
                fillStops: root.figure.haloStops(root.size)
                enabled: false
            }
        }

        LayerLoop {
            objectName: "figureFloat"
            visible: root.figure.hasPicture
            anchors.centerIn: parent
            width: picture.width
            height: picture.height
            timing: root.figure.floatTiming

            FigurePicture {
                id: picture
                objectName: "figurePicture"
                width: implicitWidth
                height: implicitHeight
                image: root.figure.picture
                pictureHeight: root.size
                brightness: root.figure.brightness
                saturation: root.figure.saturation
                shadowColor: Qt.alpha(root.figure.moodColour, 0.5)
                shadowRadius: root.figure.shadowRadius
            }
        }

        Orb {
            objectName: "figureOrb"
            visible: !root.figure.hasPicture
            anchors.centerIn: parent
            size: 0.5 * root.size
            glow: 18
        }
    }

    Text {
        id: line
        objectName: "figureLine"
        visible: root.showLine
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(stage.width, 220)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.figure.statusLine
        font: Font.serif(15, Font.SerifItalic)
        color: root.dark ? root.figure.lineColour : root.figure.lightLineColour
        Behavior on text {
            SequentialAnimation {
                NumberAnimation { target: line; property: "opacity"; to: 0; duration: MotionState.reduceMotion ? 0 : 150 }
                PropertyAction {}
                NumberAnimation { target: line; property: "opacity"; to: 1; duration: MotionState.reduceMotion ? 0 : 250 }
            }
        }
    }
}
