import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Social

// The team card: sign in, start or join a team, or the team with its members, its owner's controls and the board.
Column {
    id: card
    objectName: "teamCard"

    required property TeamCardModel model

    spacing: 14

    Text {
        objectName: "teamSignedOut"
        visible: card.model.state === TeamCardModel.SignedOut
        width: parent.width
        text: Texts.tr("Sign in under Account to start or join a team.")
        font: Font.sans(13)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }

    Row {
        objectName: "noTeam"
        visible: card.model.state === TeamCardModel.NoTeam
        width: parent.width
        spacing: 18

        Column {
            width: (parent.width - 19 - 18) / 2
            spacing: 10
            Text { text: Texts.tr("Start a team"); font: Font.sans(15, Font.Semibold); color: Calm.label(1, Appearance.dark) }
            GlassField { id: newTeam; objectName: "newTeamName"; width: parent.width; placeholderText: Texts.tr("Team name") }
            GlassField {
                objectName: "teamMyName"
                width: parent.width
                placeholderText: Texts.tr("Your name they'll see")
                text: card.model.myName
                onTextEdited: card.model.myName = text
            }
            SecondaryButtonStyle {
                objectName: "startTeam"
                text: Texts.tr("Start team")
                enabled: card.model.canStart(newTeam.text, card.model.myName)
                onClicked: card.model.start(newTeam.text)
            }
            Text {
                width: parent.width
                text: Texts.tr("2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.")
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
        Rectangle { width: 1; height: parent.height; color: Theme.line(0.08, Appearance.dark) }
        Column {
            width: (parent.width - 19 - 18) / 2
            spacing: 10
            Text { text: Texts.tr("Join a team"); font: Font.sans(15, Font.Semibold); color: Calm.label(1, Appearance.dark) }
            GlassField {
                id: joinCode
                objectName: "teamJoinCode"
                width: parent.width
                placeholderText: "ABCD-EFGH-JKMN-PQRS"
                font: Font.mono(14, Font.Medium)
            }
            Text {
                visible: card.model.foundLine.length > 0
                width: parent.width
                text: card.model.foundLine
                font: Font.sans(13)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.Wrap
            }
            GlassField {
                visible: card.model.foundLine.length > 0
                width: parent.width
                placeholderText: Texts.tr("Your name they'll see")
                text: card.model.myName
                onTextEdited: card.model.myName = text
            }
            SecondaryButtonStyle {
                objectName: "teamJoin"
                visible: card.model.foundLine.length > 0
                text: card.model.joinLabel
                enabled: card.model.counts(card.model.myName)
                onClicked: card.model.join(joinCode.text)
            }
            SecondaryButtonStyle {
                objectName: "teamLookUp"
                visible: card.model.foundLine.length === 0
                text: Texts.tr("Look up")
                enabled: card.model.codeCounts(joinCode.text)
                onClicked: card.model.lookUp(joinCode.text)
            }
        }
    }

    TeamView {
        visible: card.model.state === TeamCardModel.InTeam
        width: parent.width
        model: card.model
    }

    BusyIndicator {
        visible: card.model.loading
        running: visible
        width: 20
        height: 20
    }
    Text {
        objectName: "teamError"
        visible: card.model.error.length > 0
        width: parent.width
        text: card.model.error
        font: Font.sans(12)
        color: "orange"
        wrapMode: Text.Wrap
    }
}
