import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Rhythm

// The evening panel: the day is closed against the morning's intention, then a short closing screen.
Item {
    id: root

    required property EveningModel evening
    // The panel's two animations; none under Reduce motion.
    readonly property int closing: root.evening.closingMilliseconds(MotionState.reduceMotion)
    readonly property int settling: root.evening.outcomeMilliseconds(MotionState.reduceMotion)

    focus: true
    Keys.onEscapePressed: root.evening.later()
    Keys.onReturnPressed: root.evening.closed ? root.evening.goodNight() : root.evening.closeDay()

    SpaceBackdrop { anchors.fill: parent }

    Column {
        objectName: "asking"
        anchors.centerIn: parent
        width: Math.min(680, root.width - 80)
        spacing: 24
        opacity: root.evening.closed ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: root.closing; easing.type: Easing.InOutQuad } }

        Eyebrow { anchors.horizontalCenter: parent.horizontalCenter; text: "Close the day" }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.tr("Did today line up?")
            font: Font.serif(52, Font.SerifLight)
            color: "white"
        }
        Column {
            width: parent.width
            spacing: 8
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("This morning you meant to")
                font: Font.sans(13)
                color: Qt.rgba(1, 1, 1, 0.65)
            }
            Text {
                objectName: "intention"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.evening.intention
                font: Font.serif(28, Font.SerifMedium)
                color: "white"
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            GlassChoice { objectName: "kept"; text: "Kept it"; chosen: root.evening.outcome === EveningModel.Kept; onClicked: root.evening.choose(EveningModel.Kept) }
            GlassChoice { objectName: "half"; text: "Half"; chosen: root.evening.outcome === EveningModel.Half; onClicked: root.evening.choose(EveningModel.Half) }
            GlassChoice { objectName: "letGo"; text: "Let it go"; chosen: root.evening.outcome === EveningModel.LetGo; onClicked: root.evening.choose(EveningModel.LetGo) }
        }
        GlassField {
            objectName: "reason"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520
            opacity: root.evening.showsReason ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: root.settling; easing.type: Easing.OutCubic } }
            placeholderText: Texts.tr("What got in the way?")
            text: root.evening.why
            onTextEdited: root.evening.why = text
        }
        Column {
            objectName: "workQuestion"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            opacity: root.evening.showsWorkQuestion ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: root.settling; easing.type: Easing.OutCubic } }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("Did you do it for the work, or for what it would get you?")
                font: Font.sans(13)
                color: Qt.rgba(1, 1, 1, 0.8)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                GlassChoice { text: "The work"; chosen: root.evening.forTheWork === true; onClicked: root.evening.chooseForTheWork(true) }
                GlassChoice { text: "What it gets me"; chosen: root.evening.forTheWork === false; onClicked: root.evening.chooseForTheWork(false) }
            }
        }
        GlassField {
            objectName: "review"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520
            placeholderText: Texts.tr("Honest review of today?")
            text: root.evening.line
            onTextEdited: root.evening.line = text
        }
        PrimaryButtonStyle {
            objectName: "closeDay"
            anchors.horizontalCenter: parent.horizontalCenter
            large: true
            text: "Close the day"
            enabled: root.evening.canClose
            onClicked: root.evening.closeDay()
        }
        Text {
            objectName: "hint"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.evening.hint
            font: Font.sans(12)
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }

    Column {
        objectName: "closedColumn"
        anchors.centerIn: parent
        width: Math.min(680, root.width - 80)
        spacing: 18
        opacity: root.evening.closed ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: root.closing; easing.type: Easing.InOutQuad } }

        Eyebrow { anchors.horizontalCenter: parent.horizontalCenter; text: "Day closed" }
        Text {
            objectName: "summary"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.evening.summary
            font: Font.serif(30, Font.SerifMedium)
            color: "white"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.tr("I'll stay quiet until the morning.")
            font: Font.sans(14)
            color: Qt.rgba(1, 1, 1, 0.7)
        }
        PrimaryButtonStyle {
            objectName: "goodNight"
            anchors.horizontalCenter: parent.horizontalCenter
            large: true
            text: "Good night"
            onClicked: root.evening.goodNight()
        }
    }

    Row {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
        spacing: 18
        opacity: root.evening.closed ? 0 : 1
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: root.closing; easing.type: Easing.InOutQuad } }
        CloseMoment {
            id: closeButton
            objectName: "closeMoment"
            help: QT_TRID_NOOP("Close for now (Esc). I'll ask again later.")
            onClicked: root.evening.later()
        }
        Item { width: parent.width - closeButton.width - later.width - skip.width - 3 * parent.spacing; height: 1 }
        QuietButtonStyle { id: later; text: "Later"; onClicked: root.evening.later() }
        QuietButtonStyle { id: skip; text: "Skip tonight"; onClicked: root.evening.skip() }
    }
}
