import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The settings control for the interface and answer language: a picker of automatic mode and the
// offered languages, a caption and, while the language in effect differs from the launch
// language, a notice with "Reopen now".
Column {
    id: root

    spacing: 10

    GlassPicker {
        objectName: "languageMenu"
        width: Math.min(implicitWidth, 260)
        title: ""
        options: LanguagePickerModel.entries
        selection: LanguagePickerModel.choice
        current: LanguagePickerModel.currentLabel
        onChosen: (value) => LanguagePickerModel.choose(value)
    }
    Text {
        width: Math.max(root.width, 200)
        text: Texts.tr("Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.")
        font: Font.sans(11)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Row {
        objectName: "reopenNotice"
        visible: LanguagePickerModel.showsReopen
        spacing: 10

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("The app's words change when it reopens.")
            font: Font.sans(12, Font.Medium)
            color: Calm.label(1, Appearance.dark)
        }
        SecondaryButtonStyle {
            objectName: "reopenButton"
            anchors.verticalCenter: parent.verticalCenter
            text: "Reopen now"
            enabled: LanguagePickerModel.reopenEnabled
            onClicked: LanguagePickerModel.reopen()
        }
    }
}
