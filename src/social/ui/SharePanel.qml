import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Social

// The check-in to share: today's or this week's, shown in full before it leaves, then copied, put in an e-mail or
// saved as a text file.
Column {
    id: panel
    objectName: "sharePanel"

    required property AccountabilityPageModel viewModel

    spacing: 12

    GlassSegments {
        objectName: "sharePeriod"
        options: FieldLook.options([[false, Texts.tr("Today")], [true, Texts.tr("This week")]])
        selection: panel.viewModel.weekly
        onChosen: (value) => panel.viewModel.weekly = value
    }
    Text {
        objectName: "shareText"
        width: parent.width
        text: panel.viewModel.shareText
        textFormat: Text.PlainText
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Row {
        spacing: 10
        SecondaryButtonStyle {
            objectName: "shareCopy"
            icon.name: "doc.on.doc"
            text: Texts.tr("Copy")
            onClicked: panel.viewModel.copyShare()
        }
        SecondaryButtonStyle {
            objectName: "shareMail"
            icon.name: "envelope"
            text: Texts.tr("E-mail…")
            onClicked: panel.viewModel.mailShare()
        }
        SecondaryButtonStyle {
            objectName: "shareSave"
            icon.name: "square.and.arrow.down"
            text: Texts.tr("Save as text file…")
            onClicked: panel.viewModel.saveShare()
        }
    }
    Text {
        objectName: "shareCaption"
        width: parent.width
        text: Texts.tr("For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.")
        font: Font.sans(11)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
