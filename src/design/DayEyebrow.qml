import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The label above a full-screen panel's headline: the translated text in capitals, widely tracked, in soft brass.
Item {
    id: root

    property string text

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "dayEyebrowText"
        width: root.width
        text: Calm.eyebrowText(Texts.tr(root.text))
        font: Calm.tracked(Font.sans(11, Font.Semibold), 2.4)
        color: Theme.brassSoft
        wrapMode: Text.Wrap
    }
}
