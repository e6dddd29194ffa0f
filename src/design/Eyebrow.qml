import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The small gold capitals above a title: the translated text, upper-cased, tracked 1.8.
Item {
    id: root

    property string text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "eyebrowText"
        width: root.width
        text: Calm.eyebrowText(Texts.tr(root.text))
        font: Calm.tracked(Font.mono(10, Font.Semibold), 1.8)
        color: Qt.alpha(Appearance.gold, 0.9)
        wrapMode: Text.Wrap
    }
}
