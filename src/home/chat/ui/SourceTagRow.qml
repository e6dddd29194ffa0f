import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The sources a companion reply quotes, one capsule each: the kind in small gold capitals, the source itself and,
// for a passage with a public edition, a "Source" link that opens it in the browser. A capsule is no wider than the
// row: a long source is shortened at its end.
Column {
    id: root

    required property var tags // {kind, label, url}, from the transcript model

    spacing: 6

    Repeater {
        model: root.tags
        Rectangle {
            id: capsule
            objectName: "sourceTag"
            required property var modelData
            // The capsule's own width, from its parts' natural widths; the source's label gives way when it is more
            // than the row.
            readonly property real links: link.visible ? link.implicitWidth + row.spacing : 0
            readonly property real natural: kind.implicitWidth + row.spacing + label.implicitWidth + links + 20
            width: root.width > 0 ? Math.min(natural, root.width) : natural
            height: row.implicitHeight + 10
            radius: height / 2
            color: Theme.line(0.06, Appearance.dark)
            border.width: 1
            border.color: Qt.alpha(Appearance.gold, 0.28)

            Row {
                id: row
                x: 10
                y: 5
                spacing: 8
                Text {
                    id: kind
                    anchors.verticalCenter: parent.verticalCenter
                    text: capsule.modelData.kind
                    textFormat: Text.PlainText
                    font: Calm.tracked(Font.mono(9, Font.Semibold), 1.2)
                    color: Appearance.goldSoft
                }
                Text {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, capsule.width - 20 - kind.implicitWidth - row.spacing - capsule.links)
                    elide: Text.ElideRight
                    text: capsule.modelData.label
                    textFormat: Text.PlainText
                    font: Font.sans(11)
                    color: Calm.label(2, Appearance.dark)
                }
                QuietButtonStyle {
                    id: link
                    objectName: "sourceLink"
                    visible: capsule.modelData.url !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: QT_TRID_NOOP("Source") // translated by the button
                    font: Font.sans(11)
                    onClicked: Qt.openUrlExternally(capsule.modelData.url)
                }
            }
        }
    }
}
