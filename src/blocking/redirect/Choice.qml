import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Redirect

// One tile of the redirect's choices: an optional gold symbol, a title and an optional second line on a faint
// rounded glass. Texts are translated here; callers pass them untranslated.
T.Button {
    id: control

    property string symbol
    property string title
    property string detail

    hoverEnabled: true
    padding: 16
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Column {
        spacing: 6
        Symbol {
            visible: control.symbol.length > 0
            name: control.symbol
            size: 20
            color: RedirectLook.gold
        }
        Text {
            width: parent.width
            text: Texts.tr(control.title)
            textFormat: Text.PlainText
            font: Font.sans(16, Font.Semibold)
            color: "white"
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: control.detail.length > 0
            text: Texts.tr(control.detail)
            textFormat: Text.PlainText
            font: Font.sans(12)
            color: Qt.rgba(1, 1, 1, 0.7)
            wrapMode: Text.Wrap
        }
    }
    background: Rectangle {
        radius: 16
        color: Qt.rgba(1, 1, 1, control.down ? 0.14 : (control.hovered ? 0.11 : 0.08))
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
}
