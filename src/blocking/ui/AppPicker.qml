// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Blocking

// The sheet in which installed apps are blocked and unblocked one by one, narrowed by name.
Item {
    id: root
    objectName: "appPicker"

    required property GuardPageModel guard
    signal done()

    implicitWidth: 460
    implicitHeight: 560

    Component.onCompleted: root.guard.pickerOpened()

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Appearance.cardDeep
        border.color: Theme.line(0.12, Appearance.dark)
    }
    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Item {
            width: parent.width
            height: doneButton.implicitHeight
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("Choose apps to block")
                font: Font.serif(18, Font.SerifMedium)
                color: Appearance.goldSoft
            }
            PrimaryButtonStyle {
                id: doneButton
                objectName: "pickerDone"
                anchors.right: parent.right
                text: Texts.tr("Done")
                onClicked: root.done()
            }
        }
        GlassField {
            id: searchField
            objectName: "pickerSearch"
            width: parent.width
            placeholderText: Texts.tr("Search apps")
            text: root.guard.search
            onTextEdited: root.guard.search = text
            onAccepted: root.done()
        }
        ListView {
            id: list
            objectName: "pickerList"
            width: parent.width
            height: Math.max(240, column.height - y)
            clip: true
            spacing: 2
            model: root.guard.shownApps
            delegate: AppPickerRow {
                required property var modelData
                width: ListView.view.width
                app: modelData
                onChanged: on => root.guard.setAppBlocked(modelData.bundleID, on)
            }
        }
    }
}
