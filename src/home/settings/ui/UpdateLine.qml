import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The updater in one line: a staged update to relaunch into, a download under way, an update to download by hand,
// or the status with "Check for updates".
RowLayout {
    id: root
    objectName: "updateLine"

    required property UpdateRow row

    spacing: 10

    Symbol {
        objectName: "updateSymbol"
        visible: root.row.arrangement === UpdateRow.Available || root.row.arrangement === UpdateRow.Ready
        name: "arrow.down.circle.fill"
        size: 18
        color: Appearance.goldSoft
    }
    BusyIndicator {
        objectName: "updateProgressSpinner"
        visible: root.row.arrangement === UpdateRow.Downloading
        running: visible
        implicitWidth: 18
        implicitHeight: 18
    }
    Column {
        objectName: "updateText"
        Layout.fillWidth: true
        visible: root.row.arrangement === UpdateRow.Available || root.row.arrangement === UpdateRow.Ready
        spacing: 2
        Text {
            objectName: "updateTitle"
            width: parent.width
            text: root.row.title
            font: Font.sans(13, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "updateDetail"
            width: parent.width
            visible: text !== ""
            text: root.row.detail
            font: Font.sans(11)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            objectName: "updateRefusal"
            width: parent.width
            visible: text !== ""
            text: root.row.refusal
            font: Font.sans(11)
            color: "orange"
            wrapMode: Text.Wrap
        }
    }
    Text {
        objectName: "updateProgress"
        Layout.fillWidth: true
        visible: root.row.arrangement === UpdateRow.Downloading
        text: root.row.progress
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "updateStatus"
        Layout.fillWidth: true
        visible: root.row.arrangement === UpdateRow.Status
        text: root.row.status
        font: Font.sans(12)
        color: root.row.failed ? "orange" : Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    PrimaryButtonStyle {
        objectName: "relaunchButton"
        visible: root.row.arrangement === UpdateRow.Ready
        text: Texts.tr("Relaunch to update")
        onClicked: root.row.relaunch()
    }
    PrimaryButtonStyle {
        objectName: "downloadButton"
        visible: root.row.arrangement === UpdateRow.Available
        text: Texts.tr("Download")
        onClicked: root.row.download()
    }
    SecondaryButtonStyle {
        objectName: "checkButton"
        visible: root.row.arrangement === UpdateRow.Status
        enabled: root.row.checkEnabled
        text: root.row.checkLabel
        icon.name: "arrow.triangle.2.circlepath"
        onClicked: root.row.check()
    }
}
