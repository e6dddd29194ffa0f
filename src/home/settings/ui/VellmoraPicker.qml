import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The figure chooser sheet: one figure at a time, a large portrait in the middle, paged with the arrows (or the
// arrow keys) within the plain or the sacred half, and the one shown made the companion. It lays out and binds.
Rectangle {
    id: root
    objectName: "vellmoraPicker"

    required property VellmoraPickerModel viewModel
    // The portrait's side; the presenter works it out from the screen and the text size.
    property real portrait: 300

    signal closed()

    radius: 18
    color: Appearance.card
    border.width: 1
    border.color: Theme.line(0.1, Appearance.dark)
    clip: true
    focus: true

    Keys.onLeftPressed: (event) => { root.viewModel.step(-1); event.accepted = true }
    Keys.onRightPressed: (event) => { root.viewModel.step(1); event.accepted = true }
    Keys.onEscapePressed: root.closed()
    Keys.onReturnPressed: root.viewModel.choose()
    Keys.onEnterPressed: root.viewModel.choose()

    SpaceBackdrop {
        anchors.fill: parent
        anchors.margins: 1
    }

    Item {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 26 }
        height: Math.max(titles.implicitHeight, halves.implicitHeight, close.height)

        Column {
            id: titles
            anchors { left: parent.left; right: halves.left; rightMargin: 12; bottom: parent.bottom }
            spacing: 4
            Eyebrow { text: Texts.tr("Your Vellmora") }
            Text {
                width: parent.width
                text: Texts.tr("Who walks with you?")
                font: Font.serif(30, Font.SerifLight)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.WordWrap
            }
        }
        GlassSegments {
            id: halves
            objectName: "halves"
            anchors { right: close.left; rightMargin: 12; verticalCenter: close.verticalCenter }
            options: root.viewModel.halves
            selection: root.viewModel.sacred
            onChosen: (value) => root.viewModel.sacred = value
        }
        AbstractButton {
            id: close
            objectName: "closePicker"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 30
            height: 30
            ToolTip.visible: hovered
            ToolTip.text: Texts.tr("Close (Esc)")
            onClicked: root.closed()
            background: Rectangle { radius: 15; color: Theme.line(0.07, Appearance.dark) }
            contentItem: Item {
                Symbol {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: 12
                    color: Calm.label(2, Appearance.dark)
                }
            }
        }
    }

    Item {
        id: carousel
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: actions.top }
        anchors { leftMargin: 26; rightMargin: 26; topMargin: 18; bottomMargin: 18 }

        Component {
            id: arrowLook
            Rectangle {
                radius: 24
                color: Theme.line(0.06, Appearance.dark)
                border.width: 1
                border.color: Theme.line(0.14, Appearance.dark)
            }
        }
        AbstractButton {
            id: back
            objectName: "previousFigure"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 48
            height: 48
            onClicked: root.viewModel.step(-1)
            background: Loader { sourceComponent: arrowLook }
            contentItem: Item { Symbol { anchors.centerIn: parent; name: "chevron.left"; size: 18; color: Appearance.goldSoft } }
        }
        AbstractButton {
            id: next
            objectName: "nextFigure"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 48
            height: 48
            onClicked: root.viewModel.step(1)
            background: Loader { sourceComponent: arrowLook }
            contentItem: Item { Symbol { anchors.centerIn: parent; name: "chevron.right"; size: 18; color: Appearance.goldSoft } }
        }

        Column {
            id: card
            objectName: "figureCard"
            anchors { left: back.right; right: next.left; leftMargin: 24; rightMargin: 24; verticalCenter: parent.verticalCenter }
            spacing: 10
            // The portrait gives way to the texts when the sheet is short.
            readonly property real side: Math.max(80, Math.min(root.portrait, carousel.height - texts.implicitHeight - spacing))

            Item {
                objectName: "portrait"
                anchors.horizontalCenter: parent.horizontalCenter
                width: card.side
                height: card.side
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    gradient: Gradient {
                        orientation: Gradient.Vertical
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: Qt.alpha(Appearance.gold, 0.22) }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }
                Image {
                    id: figure
                    objectName: "figureImage"
                    anchors.centerIn: parent
                    height: card.side * 0.83
                    width: height
                    source: root.viewModel.picture
                    sourceSize: Qt.size(512, 512)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    // A new figure slides in from the side it was paged towards.
                    property real shift: 0
                    transform: Translate { x: figure.shift }
                    onSourceChanged: slide.restart()
                    ParallelAnimation {
                        id: slide
                        NumberAnimation {
                            target: figure; property: "shift"; from: root.viewModel.forward ? 60 : -60; to: 0
                            duration: 300; easing.type: Easing.OutCubic
                        }
                        NumberAnimation { target: figure; property: "opacity"; from: 0; to: 1; duration: 300 }
                    }
                }
            }
            Column {
                id: texts
                width: parent.width
                spacing: 10
                Text {
                    objectName: "figureName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.viewModel.name
                    font: Font.serif(34, Font.SerifLight)
                    color: Calm.label(1, Appearance.dark)
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.viewModel.line
                    font: Font.serif(16, Font.SerifItalic)
                    color: Appearance.goldSoft
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "figurePosition"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.viewModel.position
                    font: Font.mono(10)
                    color: Calm.label(3, Appearance.dark)
                }
            }
        }
    }

    Row {
        id: actions
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
        spacing: 12
        SecondaryButtonStyle {
            objectName: "hearFigure"
            anchors.verticalCenter: parent.verticalCenter
            icon.name: "speaker.wave.2"
            text: Texts.tr("Hear")
            enabled: root.viewModel.hearEnabled
            onClicked: root.viewModel.hear()
        }
        PrimaryButtonStyle {
            objectName: "chooseFigure"
            anchors.verticalCenter: parent.verticalCenter
            large: true
            text: root.viewModel.chooseText
            enabled: !root.viewModel.chosen
            onClicked: root.viewModel.choose()
        }
    }
}
