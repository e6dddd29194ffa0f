import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// The breathe page: pick a pattern and a length, begin, breathe with the run, and end on the done card that offers
// another run or a talk about it. Every rule is the page model's.
Item {
    id: page
    objectName: "breathePage"

    required property BreathePageModel viewModel

    // Return begins from the picker while the page has the keys, not while another field does.
    focus: true
    Keys.onReturnPressed: page.viewModel.begin()
    Keys.onEnterPressed: page.viewModel.begin()

    Component.onCompleted: {
        page.viewModel.shown()
        page.forceActiveFocus()
    }
    Component.onDestruction: page.viewModel.hidden()

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        Column {
            x: 28
            width: scroller.availableWidth - 56
            topPadding: 24
            bottomPadding: 28
            spacing: 22

            PageHeader {
                width: parent.width
                eyebrow: QT_TRID_NOOP("Breathe")
                title: QT_TRID_NOOP("Come back to your body.")
                line: QT_TRID_NOOP("A few minutes of steady breath. It keeps your streak and earns Essence.")
            }

            Loader {
                width: parent.width
                sourceComponent: [picker, running, done][page.viewModel.screen]
            }
        }
    }

    Component {
        id: picker
        Column {
            objectName: "breathPicker"
            spacing: 18
            Grid {
                id: cards
                width: parent.width
                columns: 2
                spacing: 14
                Repeater {
                    model: page.viewModel.patterns
                    BreathCard {
                        required property var modelData
                        width: (cards.width - cards.spacing) / 2
                        name: modelData.name
                        lengths: modelData.lengths
                        note: modelData.note
                        on: modelData.on
                        onClicked: page.viewModel.choose(modelData.id)
                    }
                }
            }
            Item {
                width: parent.width
                implicitHeight: begin.implicitHeight
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr("Length")
                        font: Font.sans(13)
                        color: Calm.label(2, Appearance.dark)
                    }
                    GlassSegments {
                        objectName: "lengthPicker"
                        anchors.verticalCenter: parent.verticalCenter
                        options: page.viewModel.lengths
                        selection: page.viewModel.minutes
                        onChosen: function(value) { page.viewModel.minutes = value }
                    }
                }
                PrimaryButtonStyle {
                    id: begin
                    objectName: "beginButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    large: true
                    text: QT_TRID_NOOP("Begin")
                    icon.name: "wind"
                    onClicked: page.viewModel.begin()
                }
            }
        }
    }

    Component {
        id: running
        BreathSession {
            run: page.viewModel.run
        }
    }

    Component {
        id: done
        Glass {
            objectName: "breathDone"
            eyebrow: QT_TRID_NOOP("Done")
            Text {
                width: parent.width
                text: page.viewModel.doneTitle
                font: Font.serif(28, Font.SerifLight)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            Text {
                text: Texts.tr("Today's streak is kept.")
                font: Font.sans(13)
                color: Appearance.goldSoft
            }
            Row {
                spacing: 10
                VellmoraButtonStyle {
                    objectName: "talkButton"
                    text: QT_TRID_NOOP("Vellmora Guidance")
                    onClicked: page.viewModel.talk()
                }
                SecondaryButtonStyle {
                    objectName: "againButton"
                    text: QT_TRID_NOOP("Breathe again")
                    onClicked: page.viewModel.again()
                }
            }
        }
    }
}
