import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A choice chip on the full-screen panels: a glass capsule, gold-rimmed and brighter while chosen. The text is
// translated here; callers pass it untranslated.
T.Button {
    id: control

    property bool chosen: false

    hoverEnabled: true
    leftPadding: 18
    rightPadding: 18
    topPadding: 9
    bottomPadding: 9
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    font: Font.sans(14, Font.Medium)

    contentItem: Text {
        text: Texts.tr(control.text)
        font: control.font
        color: control.chosen ? Theme.gold : Qt.rgba(1, 1, 1, 0.85)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(1, 1, 1, control.chosen ? 0.16 : (control.hovered ? 0.1 : 0.06))
        border.width: 1
        border.color: control.chosen ? Qt.alpha(Theme.gold, 0.7) : Qt.rgba(1, 1, 1, 0.18)
    }
}
