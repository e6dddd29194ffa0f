import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Account

// The plan picker: the three desktop plans side by side, this month's use of the current plan, and the
// checkout or billing portal a paid card opens in the browser. Each time it is shown it starts fresh and
// asks for the latest balance and plans; Escape or the close button close it.
FocusScope {
    id: view
    objectName: "plansView"

    required property PlanPickerModel viewModel

    implicitWidth: view.viewModel.sheetWidth(ScreenFit.visible().width)
    implicitHeight: column.implicitHeight + 56
    focus: true

    Component.onCompleted: {
        view.viewModel.reset()
        view.viewModel.refresh()
    }
    Keys.onEscapePressed: view.viewModel.close()

    SpaceBackdrop {}

    Column {
        id: column
        x: 28
        y: 28
        width: view.width - 56
        spacing: 22

        Item {
            width: parent.width
            implicitHeight: Math.max(heading.implicitHeight, close.implicitHeight)

            Column {
                id: heading
                width: parent.width - close.width - 12
                spacing: 4
                Eyebrow { text: Texts.tr("Plans for the desktop") }
                Text {
                    width: parent.width
                    text: Texts.tr("Talk to your Vellmora as much as you need")
                    font: Font.serif(30, Font.SerifLight)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.Wrap
                }
            }
            ToolCircleButton {
                id: close
                objectName: "closePlans"
                anchors.right: parent.right
                symbol: "xmark"
                onClicked: view.viewModel.close()
            }
        }

        Row {
            id: cards
            width: parent.width
            spacing: 18

            Repeater {
                model: view.viewModel.cards
                delegate: PlanCard {
                    required property var modelData
                    required property int index
                    objectName: "planCard" + index
                    width: (cards.width - 2 * cards.spacing) / 3
                    card: modelData
                    onChosen: view.viewModel.choose(modelData.tier)
                }
            }
        }

        Column {
            width: parent.width
            spacing: 6

            Text {
                objectName: "planStatus"
                visible: text.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.viewModel.status
                font: Font.sans(12, Font.Medium)
                color: Appearance.goldSoft
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "planError"
                visible: text.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.viewModel.error
                font: Font.sans(12)
                color: "orange"
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "planNote"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: view.viewModel.note
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
    }
}
