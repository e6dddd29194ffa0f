import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// The prayer reader: one prayer in the large serif face with its note and source, the bookmark, the held amen
// and the close button, which Escape presses too. Sized from the visible screen when it opens.
Popup {
    id: reader
    objectName: "prayerReader"

    required property PrayerReaderModel viewModel

    readonly property size frame: reader.viewModel.frameSize(ScreenFit.visible())

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: reader.frame.width
    height: reader.frame.height
    modal: true
    padding: 28
    visible: reader.viewModel.isOpen
    closePolicy: Popup.NoAutoClose
    onClosed: reader.viewModel.close()

    Overlay.modal: Rectangle {
        color: Qt.alpha("black", 0.35)
    }

    background: Item {
        SpaceBackdrop {
            anchors.fill: parent
        }
        GradientShape {
            anchors.fill: parent
            radius: 22
            fillColors: [Qt.alpha(Appearance.card, 0.9), Qt.alpha(Appearance.cardDeep, 0.94)]
            strokeColors: [Qt.alpha(Appearance.goldSoft, 0.3)]
            strokeWidth: 1
        }
    }

    contentItem: Column {
        spacing: 16

        Item {
            width: parent.width
            implicitHeight: Math.max(title.implicitHeight, bookmark.implicitHeight)
            Text {
                id: title
                objectName: "readerTitle"
                anchors.left: parent.left
                anchors.right: bookmark.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: reader.viewModel.title
                font: Font.serif(28, Font.SerifLight)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            SecondaryButtonStyle {
                id: bookmark
                objectName: "bookmarkButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon.name: reader.viewModel.bookmarkSymbol
                onClicked: reader.viewModel.toggleSaved()
            }
        }

        ScrollView {
            id: scroller
            width: parent.width
            height: Math.max(60, reader.availableHeight - title.parent.height - lower.implicitHeight - 3 * 16)
            clip: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AsNeeded
            TextEdit {
                objectName: "readerText"
                width: scroller.availableWidth
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                text: reader.viewModel.text
                font: Font.serif(18, Font.SerifMedium)
                color: Calm.label(1, Appearance.dark)
                selectionColor: Qt.alpha(Appearance.gold, 0.4)
            }
        }

        Column {
            id: lower
            width: parent.width
            spacing: 16
            Text {
                objectName: "readerNote"
                width: parent.width
                visible: reader.viewModel.note !== ""
                text: reader.viewModel.note
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "readerSource"
                width: parent.width
                text: reader.viewModel.source
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            Item {
                width: parent.width
                implicitHeight: Math.max(amen.implicitHeight, close.implicitHeight)
                AmenButton {
                    id: amen
                    anchors.verticalCenter: parent.verticalCenter
                    hold: reader.viewModel.hold
                }
                SecondaryButtonStyle {
                    id: close
                    objectName: "readerClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: QT_TRID_NOOP("Close")
                    onClicked: reader.viewModel.close()
                    Shortcut {
                        sequences: [StandardKey.Cancel]
                        enabled: reader.visible
                        onActivated: reader.viewModel.close()
                    }
                }
            }
        }
    }
}
