// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// The home window's vision page: the board of lists and cards, or the wall of pictures of the user's vision with
// the form that has a new one painted.
Item {
    id: page
    objectName: "visionPage"

    required property VisionPageModel viewModel

    Component.onCompleted: page.viewModel.shown()

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true

        Column {
            id: column
            x: 28
            y: 24
            width: scroller.width - 56
            spacing: 22

            Item {
                width: parent.width
                height: Math.max(header.implicitHeight, modeSwitch.implicitHeight)

                PageHeader {
                    id: header
                    width: parent.width - modeSwitch.width - 16
                    eyebrow: Texts.tr("Vision")
                    title: Texts.tr("See who you're becoming.")
                    line: page.viewModel.line
                }
                GlassSegments {
                    id: modeSwitch
                    objectName: "modeSwitch"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    options: page.viewModel.modes
                    selection: page.viewModel.mode
                    onChosen: value => page.viewModel.mode = value
                }
            }
            Loader {
                width: parent.width
                active: page.viewModel.showsBoard
                visible: active
                sourceComponent: VisionKanban {
                    board: page.viewModel.board
                }
            }
            Loader {
                width: parent.width
                active: !page.viewModel.showsBoard
                visible: active
                sourceComponent: pictureWall
            }
        }
    }

    // The picture enlarged; a click on it or Escape closes it.
    Popup {
        id: zoom
        objectName: "zoomSheet"
        property url source
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 0
        width: parent ? Math.max(600, Math.min(parent.width - 80, 1000)) : 600
        height: parent ? Math.max(600, Math.min(parent.height - 80, 800)) : 600
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: source = ""
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }
        background: null
        contentItem: Image {
            source: zoom.source
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 2000
            sourceSize.height: 2000
            TapHandler { onTapped: zoom.close() }
        }
    }

    Component {
        id: pictureWall

        Column {
            spacing: 22

            Glass {
                objectName: "visualizeForm"
                width: parent.width
                eyebrow: Texts.tr("Visualize my best self")

                Rectangle {
                    width: parent.width
                    height: Math.max(words.implicitHeight, 64) + 24
                    radius: 12
                    color: Theme.line(0.04, Appearance.dark)

                    // The padding around the text takes clicks for it too.
                    TapHandler { onTapped: words.forceActiveFocus() }
                    TextEdit {
                        id: words
                        objectName: "sceneField"
                        x: 12
                        y: 12
                        width: parent.width - 24
                        // The whole box, not only the lines written: a click below the first line reaches it.
                        height: parent.height - 24
                        wrapMode: TextEdit.Wrap
                        font: Font.serif(18, Font.SerifMedium)
                        color: Calm.label(1, Appearance.dark)
                        Text {
                            visible: words.text.length === 0
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: Texts.tr("Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…")
                            font: words.font
                            color: Calm.label(3, Appearance.dark)
                        }
                        Connections {
                            target: page.viewModel
                            function onPainted() { words.text = "" }
                        }
                    }
                }
                Row {
                    spacing: 10
                    property string area: "personal"
                    property string style: "painting"
                    id: choices

                    GlassSegments {
                        objectName: "areaSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        options: page.viewModel.areas
                        selection: choices.area
                        onChosen: value => choices.area = value
                    }
                    GlassPicker {
                        objectName: "stylePicker"
                        anchors.verticalCenter: parent.verticalCenter
                        options: page.viewModel.styles
                        selection: choices.style
                        current: selectedIndex >= 0 ? Texts.tr(options[selectedIndex].label) : ""
                        onChosen: value => choices.style = value
                    }
                    Row {
                        objectName: "gemBalance"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: page.viewModel.balanceText.length > 0
                        spacing: 4
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "diamond.fill"
                            size: 10
                            color: Appearance.goldSoft
                        }
                        Text {
                            text: page.viewModel.balanceText
                            font: Font.mono(12, Font.Semibold)
                            color: Appearance.goldSoft
                        }
                    }
                    VellmoraButtonStyle {
                        objectName: "visualizeButton"
                        text: page.viewModel.drawing ? "…" : Texts.tr("Visualize · 1 gem")
                        icon.name: "sparkles"
                        enabled: !page.viewModel.drawing && page.viewModel.canVisualize(words.text)
                        onClicked: page.viewModel.visualize(words.text, choices.area, choices.style)
                    }
                }
                Text {
                    visible: page.viewModel.drawing
                    text: Texts.tr("Painting your scene… this takes about half a minute.")
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                }
                Text {
                    objectName: "visionError"
                    visible: page.viewModel.errorText.length > 0
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: page.viewModel.errorText
                    font: Font.sans(12)
                    color: "orange"
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: Texts.tr("Your words go to the SI image model once and aren't stored. The picture stays on this computer.")
                    font: Font.sans(11)
                    color: Calm.label(3, Appearance.dark)
                }
            }
            Text {
                objectName: "emptyWall"
                visible: page.viewModel.tiles.length === 0
                width: parent.width
                wrapMode: Text.Wrap
                text: Texts.tr("Your board is empty. Your first picture goes here, with your goals' pictures beside it.")
                font: Font.sans(13)
                color: Calm.label(2, Appearance.dark)
            }
            Flow {
                id: wall
                objectName: "pictureWall"
                width: parent.width
                spacing: 14
                readonly property int across: Math.max(1, Math.floor((width + 14) / (240 + 14)))
                readonly property real tileWidth: (width - (across - 1) * 14) / across

                Repeater {
                    model: page.viewModel.tiles
                    delegate: VisionTile {
                        required property var modelData
                        width: wall.tileWidth
                        images: page.viewModel.board.images
                        name: modelData.name
                        caption: modelData.caption
                        tag: modelData.tag
                        removable: modelData.itemId.length > 0
                        onRemove: page.viewModel.removePicture(modelData.itemId)
                        onOpen: {
                            zoom.source = modelData.source
                            zoom.open()
                        }
                    }
                }
            }
        }
    }
}
