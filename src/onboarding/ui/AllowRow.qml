import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// One permission: its symbol (a green check once granted), what it is and why, and its button while not granted.
Item {
    id: root

    property bool ok
    property string symbol
    property string title
    property string why
    property string button: Texts.tr("Allow")
    property bool buttonShown: !ok
    property string note

    signal allow

    implicitHeight: row.implicitHeight + 24

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        Item {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Symbol {
                objectName: "allowRowSymbol"
                anchors.centerIn: parent
                name: Calm.rowSymbol(root.ok, root.symbol)
                size: 18
                color: root.ok ? "#34c759" : Appearance.gold
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 2
            Text {
                width: parent.width
                text: root.title
                font: Font.sans(14, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: root.why
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                visible: root.note !== ""
                text: root.note
                font: Font.sans(12)
                color: "orange"
                wrapMode: Text.Wrap
            }
        }
        SecondaryButtonStyle {
            objectName: "allowButton"
            Layout.leftMargin: 8
            visible: root.buttonShown
            text: root.button
            onClicked: root.allow()
        }
    }
}
