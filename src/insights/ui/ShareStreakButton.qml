import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Insights

// "Share streak": writes the picture of this moment, then opens a small menu of our own below the button with what
// the desktop can do with it.
SecondaryButtonStyle {
    id: root
    objectName: "shareStreakButton"

    required property ShareStreakModel share

    text: QT_TRID_NOOP("Share streak")
    icon.name: "square.and.arrow.up"
    onClicked: {
        if (root.share.prepare())
            menu.open()
    }

    Popup {
        id: menu
        objectName: "shareStreakMenu"
        y: root.height + 6
        x: root.width - width
        padding: 6
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            radius: 12
            color: Appearance.cardDeep
            border.width: 1
            border.color: Qt.alpha(Appearance.goldSoft, 0.3)
        }

        contentItem: Column {
            Repeater {
                // The choices in order: copy, open with, show in folder, save as.
                model: [QT_TRID_NOOP("Copy picture"), QT_TRID_NOOP("Open with…"), QT_TRID_NOOP("Show in folder"),
                    QT_TRID_NOOP("Save as…")]
                delegate: Rectangle {
                    id: choice
                    required property string modelData
                    required property int index
                    objectName: "shareChoice"
                    width: Math.max(180, label.implicitWidth + 24)
                    height: label.implicitHeight + 14
                    radius: 8
                    color: hover.hovered ? Theme.line(0.08, Appearance.dark) : "transparent"
                    Text {
                        id: label
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr(choice.modelData)
                        font: Font.sans(13)
                        color: Calm.label(1, Appearance.dark)
                    }
                    HoverHandler {
                        id: hover
                    }
                    TapHandler {
                        onTapped: {
                            menu.close()
                            if (choice.index === 0)
                                root.share.copyPicture()
                            else if (choice.index === 1)
                                root.share.openWith()
                            else if (choice.index === 2)
                                root.share.showInFolder()
                            else
                                root.share.saveAs()
                        }
                    }
                }
            }
        }
    }
}
