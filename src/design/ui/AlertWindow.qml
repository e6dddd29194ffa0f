// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Alerts
import VellmoraQuibra.Language

// An alert in the app's design: its title in the serif, the text wrapped below (scrolling once taller than the
// screen allows) and its buttons on the right, the default one in gold and rightmost. Keys, presses and the window's
// closing go to the sheet, which keeps the answer.
Window {
    id: window
    objectName: "alertWindow"

    required property AlertSheet sheet

    readonly property font bodyFont: Font.sans(13)
    readonly property real margin: 28

    title: sheet.title
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: Appearance.cardDeep
    width: sheet.width(Font.pixels(bodyFont))
    // Whole pixels, never a fraction short of the content.
    height: Math.ceil(content.implicitHeight)
    minimumWidth: width
    maximumWidth: width
    // No upper bound on the height: the window shows before its text has been laid out, and a window manager holds a
    // window to the bounds it had then, so a bound that followed the height would keep the grown alert at its
    // first, shorter size and its buttons out of sight.
    minimumHeight: height

    onClosing: sheet.dismiss()

    Item {
        id: content
        objectName: "alertContent"
        anchors.fill: parent
        implicitHeight: column.implicitHeight + 2 * window.margin
        focus: true
        Keys.onPressed: event => event.accepted = window.sheet.key(event.key)

        Column {
            id: column
            x: window.margin
            y: window.margin
            width: parent.width - 2 * window.margin
            spacing: 22

            ScrollIfTall {
                objectName: "alertScroll"
                width: parent.width
                maxHeight: window.sheet.textRoom(Screen.desktopAvailableHeight,
                                                 buttons.height + column.spacing + 2 * window.margin)

                RowLayout {
                    width: parent.width
                    spacing: 12

                    Symbol {
                        objectName: "alertSymbol"
                        visible: window.sheet.symbol.length > 0
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 3
                        name: window.sheet.symbol
                        size: 22
                        color: Appearance.gold
                    }
                    Text {
                        objectName: "alertTitle"
                        Layout.fillWidth: true
                        text: window.sheet.title
                        font: Font.serif(22, Font.SerifMedium)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                }
                Item {
                    width: parent.width
                    height: 12
                }
                Text {
                    objectName: "alertText"
                    width: parent.width
                    visible: text.length > 0
                    text: window.sheet.text
                    font: window.bodyFont
                    lineHeight: 1.15
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.Wrap
                }
            }

            Flow {
                id: buttons
                objectName: "alertButtons"
                width: parent.width
                layoutDirection: Qt.RightToLeft
                spacing: 10

                PrimaryButtonStyle {
                    objectName: "alertButton0"
                    width: Math.min(implicitWidth, buttons.width)
                    text: window.sheet.buttons[AlertSheet.DefaultButton]
                    onClicked: window.sheet.choose(AlertSheet.DefaultButton)
                    Keys.onPressed: event => event.accepted = window.sheet.key(event.key, AlertSheet.DefaultButton)
                }
                Repeater {
                    model: window.sheet.otherButtons
                    delegate: SecondaryButtonStyle {
                        required property int modelData
                        objectName: "alertButton" + modelData
                        width: Math.min(implicitWidth, buttons.width)
                        text: window.sheet.buttons[modelData]
                        onClicked: window.sheet.choose(modelData)
                        Keys.onPressed: event => event.accepted = window.sheet.key(event.key, modelData)
                    }
                }
            }
        }
    }
}
