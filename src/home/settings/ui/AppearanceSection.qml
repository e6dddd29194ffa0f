import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings
import VellmoraQuibra.Model

// Dark, light or the desktop's own look for the home window, and the choice of sidebar.
Column {
    id: root

    required property AppModel model // the central model: it keeps the appearance
    required property SettingsPageModel settings

    spacing: 10

    GlassSegments {
        objectName: "appearanceSegments"
        width: Math.min(implicitWidth, 360)
        options: root.settings.appearanceOptions
        selection: root.model.appearance
        onChosen: (value) => root.model.appearance = value
    }
    SettingsNote {
        text: Texts.tr("Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.")
    }
    Item { width: 1; height: 6 }
    SettingsToggle {
        objectName: "classicSidebar"
        text: Texts.tr("Classic sidebar, with every page in one list")
        checked: root.settings.classicSidebar
        onToggled: (on) => root.settings.classicSidebar = on
    }
    SettingsNote {
        text: Texts.tr("Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.")
    }
}
