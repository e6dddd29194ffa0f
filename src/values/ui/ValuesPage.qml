import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Values

// The values page: the chosen values as its title, one medallion per value and the picker. Every rule is the page
// model's.
Item {
    id: page
    objectName: "valuesPage"

    required property ValuesPageModel viewModel

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 28
            y: 24
            width: scroller.width - 56
            spacing: 18

            PageHeader {
                objectName: "valuesHeader"
                width: parent.width
                eyebrow: Texts.tr("You · Values")
                title: page.viewModel.title
                line: Texts.tr("Three things you want your days to stand for. Each morning's intention can serve one of them.")
            }
            Row {
                objectName: "medallions"
                visible: page.viewModel.medallions.length > 0
                topPadding: 6
                bottomPadding: 6
                spacing: 16
                Repeater {
                    model: page.viewModel.medallions
                    ValueMedallion {
                        required property var modelData
                        width: 150
                        medallion: modelData
                    }
                }
            }
            Glass {
                width: parent.width
                eyebrow: Texts.tr("Your orlin")
                ValuesPicker {
                    width: parent.width
                    picker: page.viewModel.picker
                }
            }
        }
    }
}
