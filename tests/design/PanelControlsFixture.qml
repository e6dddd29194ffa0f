import VellmoraQuibra.Design
import QtQuick

// Every panel control in its states, over both backdrops.
Item {
    width: 900
    height: 700

    property int closes: 0
    property int picks: 0

    Row {
        anchors.fill: parent
        Item {
            width: parent.width / 2
            height: parent.height
            PanelBackdrop { warm: true }
        }
        Item {
            width: parent.width / 2
            height: parent.height
            PanelBackdrop { warm: false }
        }
    }

    Column {
        x: 32
        y: 28
        spacing: 22

        DayEyebrow { objectName: "eyebrow"; text: "Close the day" }
        Row {
            spacing: 12
            GlassChoice { objectName: "plainChoice"; text: "Kept it" }
            GlassChoice { objectName: "chosenChoice"; text: "Half"; chosen: true; onClicked: picks++ }
            GlassChoice { objectName: "disabledChoice"; text: "Let it go"; enabled: false }
        }
        Row {
            spacing: 12
            CloseMoment { objectName: "close"; help: "Close"; onClicked: closes++ }
            CloseMoment { objectName: "disabledClose"; help: "Close"; enabled: false }
        }
        DayField { objectName: "smallField"; width: 420; placeholderKey: "One word for today" }
        DayField { objectName: "smallFieldFilled"; width: 420; text: "Finish the chapter draft" }
        DayField { objectName: "largeField"; width: 520; large: true; text: "Ship the release" }
        DayField { objectName: "largeFieldEmpty"; width: 520; large: true; placeholderKey: "One word for today" }
    }
}
