import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Values

// One value's medallion: a gold ring filled as far as the day records served the value, its name in the middle
// and the days counted under it. The numbers come from the page model (ValueServed); this only draws them.
Column {
    id: root

    required property var medallion

    spacing: 10

    Item {
        id: disc
        objectName: "medallionDisc"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 116
        height: 116
        ToolTip.visible: hover.hovered
        ToolTip.delay: 700
        ToolTip.text: root.medallion.tooltip
        HoverHandler { id: hover }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.alpha(Appearance.gold, 0.08 + 0.4 * root.medallion.fill) }
                GradientStop { position: 1.0; color: Appearance.cardDeep }
            }
        }
        MedallionRing {
            objectName: "medallionRing"
            anchors.fill: parent
            fill: root.medallion.fill
            lineWidth: 6
            track: Theme.line(0.1, Appearance.dark)
            brass: Theme.brass
            gold: Appearance.goldSoft
            glow: Qt.alpha(Appearance.gold, 0.5 * root.medallion.fill)
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 12
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: Qt.alpha(Appearance.goldSoft, 0.25)
        }
        Text {
            objectName: "medallionName"
            anchors.fill: parent
            anchors.margins: 18
            text: root.medallion.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 10
            font: Font.serif(17, Font.SerifMedium)
            color: root.medallion.gold ? Appearance.goldSoft : Calm.label(1, Appearance.dark)
        }
    }
    Text {
        objectName: "medallionCaption"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.medallion.caption
        font: Font.sans(11)
        color: Calm.label(2, Appearance.dark)
    }
}
