import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A page whose subsystem is not built yet: its real name and symbol, quietly.
Item {
    id: root
    objectName: "pagePlaceholder"

    required property var entry

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 14

        Symbol {
            name: root.entry.symbol
            size: 28
            color: Appearance.goldSoft
        }
        Text {
            objectName: "pageTitle"
            text: Texts.tr(root.entry.title)
            font: Font.serif(34, Font.SerifMedium)
            color: Calm.label(1, Appearance.dark)
        }
        Text {
            width: column.width
            text: Texts.tr("This page is on its way.")
            font: Font.sans(13)
            color: Calm.label(3, Appearance.dark)
            wrapMode: Text.Wrap
        }
    }
}
