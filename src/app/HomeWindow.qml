import QtQuick
import QtQuick.Window

Window {
    id: window
    objectName: "homeWindow"
    width: 1100
    height: 720
    minimumWidth: 760
    minimumHeight: 520
    visible: true
    title: "Ostrelle OS"
    color: "#0d0b14"

    Text {
        anchors.centerIn: parent
        color: "#f4efe6"
        font.pixelSize: 22
        text: "Ostrelle OS"
    }
}
