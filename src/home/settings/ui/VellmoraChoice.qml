import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The companion's own settings: figure, name, personality (locked until its level), voice, manner,
// length of answers and the floating voice button.
Column {
    id: root

    required property PersonaSettings persona

    // The figure chooser is a sheet over the whole page; the page shows it.
    signal figureSheetAsked()

    spacing: 14

    Item {
        width: Math.min(parent.width, 460)
        height: Math.max(face.height, figureText.implicitHeight, figurePicker.implicitHeight)
        // The chosen figure's face.
        VellmoraFace {
            id: face
            objectName: "figureFace"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            size: 56
        }
        Column {
            id: figureText
            anchors.left: face.right
            anchors.leftMargin: 14
            anchors.right: figurePicker.left
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                objectName: "figureTitle"
                width: parent.width
                text: root.persona.figureTitle
                font: Font.serif(18, Font.SerifSemibold)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: root.persona.figureNote
                font: Font.sans(11)
                color: Calm.label(2, Appearance.dark)
                elide: Text.ElideRight
            }
        }
        SecondaryButtonStyle {
            id: figurePicker
            objectName: "chooseVellmora"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Choose Vellmora")
            onClicked: root.figureSheetAsked()
        }
    }
    GlassField {
        objectName: "nicknameField"
        // Wide enough for the placeholder at the largest text size.
        width: Math.min(parent.width, 460)
        placeholderText: Texts.tr("Call them something else (optional)")
        text: root.persona.nickname
        onTextEdited: root.persona.nickname = text
    }
    GlassPicker {
        objectName: "personaPicker"
        width: Math.min(implicitWidth, 360)
        title: Texts.tr("Personality")
        options: root.persona.personaOptions
        selection: root.persona.persona
        current: root.persona.personaLabel
        onChosen: (value) => root.persona.choosePersona(value)
    }
    Row {
        spacing: 10
        GlassPicker {
            objectName: "voicePicker"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 300)
            title: Texts.tr("Voice")
            options: root.persona.voiceOptions
            selection: root.persona.voice
            current: root.persona.voiceLabel
            onChosen: (value) => root.persona.chooseVoice(value)
        }
        SecondaryButtonStyle {
            objectName: "hearButton"
            anchors.verticalCenter: parent.verticalCenter
            text: root.persona.hearLabel
            enabled: root.persona.hearEnabled
            onClicked: root.persona.hear()
        }
    }
    GlassPicker {
        objectName: "stylePicker"
        width: Math.min(implicitWidth, 360)
        title: root.persona.styleTitle
        options: root.persona.styleOptions
        selection: root.persona.style
        current: root.persona.styleLabel
        onChosen: (value) => root.persona.chooseStyle(value)
    }
    GlassPicker {
        objectName: "depthPicker"
        width: Math.min(implicitWidth, 360)
        title: Texts.tr("Answers")
        options: root.persona.depthOptions
        selection: root.persona.depth
        current: root.persona.depthLabel
        onChosen: (value) => root.persona.chooseDepth(value)
    }
    SettingsToggle {
        objectName: "floatingButton"
        text: Texts.tr("Floating voice button")
        checked: root.persona.floatingButton
        onToggled: (on) => root.persona.floatingButton = on
    }
    SettingsNote {
        text: root.persona.footnote
    }
}
