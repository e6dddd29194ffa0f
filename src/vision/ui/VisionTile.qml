import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// One picture of the wall: the picture filling a rounded tile, darkened towards the bottom, with its tag and
// caption over it. Its picture comes from the shared cache, decoded off the GUI thread.
Item {
    id: tile

    property VisionImages images
    property string name
    property string caption
    property string tag
    property bool removable: false
    signal remove()
    // A click on a tile whose picture has loaded.
    signal open()

    height: 240

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 18
        color: Theme.line(0.04, Appearance.dark)
        border.width: 1
        border.color: Theme.line(0.1, Appearance.dark)
        clip: true

        VisionPicture {
            id: picture
            anchors.fill: parent
            anchors.margins: 1
            radius: 17
            images: tile.images
            name: tile.name
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            radius: 17
            gradient: Gradient {
                GradientStop { position: 0.5; color: "transparent" }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.75) }
            }
        }
        Column {
            x: 12
            width: parent.width - 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            spacing: 4

            Text {
                visible: tile.tag.length > 0
                text: tile.tag
                font: Calm.tracked(Font.mono(9, Font.Semibold), 1.2)
                color: Appearance.gold
            }
            Text {
                width: parent.width
                text: tile.caption
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Font.serif(15, Font.SerifMedium)
                color: "white"
            }
        }
    }
    TapHandler {
        enabled: picture.ready
        onTapped: tile.open()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: tile.removable
        onTapped: menu.popup()
    }
    FittingMenu {
        id: menu
        FittingMenuItem {
            text: Texts.tr("Remove")
            onTriggered: tile.remove()
        }
    }
}
