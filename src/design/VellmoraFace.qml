import VellmoraQuibra.Design
import QtQuick

// The companion as a small round portrait: the small picture of the figure `figure` (the chosen one when empty),
// filling a dark disc under a thin gold rim; the sparkles symbol stands in for a figure without a picture.
Item {
    id: root

    property real size: 40
    property string figure: ""

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(0.07, 0.07, 0.10, 1)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.04)
    }
    RoundPicture {
        id: picture
        objectName: "facePicture"
        anchors.fill: parent
        source: ChosenFigure.picture(root.figure.length > 0 ? root.figure : ChosenFigure.id)
    }
    Symbol {
        objectName: "faceSymbol"
        anchors.centerIn: parent
        visible: !picture.loaded
        name: "sparkles"
        size: ChosenFigure.symbolSize(root.size)
        color: Qt.alpha(Appearance.gold, 0.85)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.alpha(Appearance.gold, 0.55)
    }
}
