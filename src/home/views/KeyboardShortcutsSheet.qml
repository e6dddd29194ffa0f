import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language

// Every shortcut of the home window in four titled groups, as a sheet over the window.
Popup {
    id: root
    objectName: "shortcutsSheet"

    required property QtObject home

    // The fonts carry the text size themselves; the column widths follow the standard size.
    readonly property real factor: 1
    readonly property int columnWidth: Math.round(210 * root.factor)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 28
    visible: home.showKeys
    onClosed: home.showKeys = false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 18
        color: Appearance.cardDeep
        border.width: 1
        border.color: Qt.alpha(Appearance.goldSoft, 0.3)
    }

    contentItem: ColumnLayout {
        spacing: 18

        RowLayout {
            Layout.fillWidth: true
            Eyebrow {
                text: "Keyboard shortcuts"
            }
            Item {
                Layout.fillWidth: true
            }
            PrimaryButtonStyle {
                objectName: "doneButton"
                text: QT_TRID_NOOP("Done")
                onClicked: root.close()
                Keys.onReturnPressed: root.close()
            }
        }

        ScrollView {
            Layout.preferredWidth: grid.implicitWidth
            Layout.preferredHeight: Math.min(grid.implicitHeight, Math.max(200, (root.parent ? root.parent.height : 700) - 222))
            contentWidth: grid.implicitWidth
            clip: true

            GridLayout {
                id: grid
                objectName: "shortcutGrid"
                columns: root.home.sheetColumns(Screen.desktopAvailableWidth, root.factor)
                columnSpacing: 28
                rowSpacing: 22

                Repeater {
                    model: root.home.shortcutGroups
                    delegate: ColumnLayout {
                        id: group
                        required property var modelData
                        Layout.preferredWidth: root.columnWidth
                        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                        spacing: 10

                        Text {
                            text: Texts.tr(group.modelData.title)
                            font: Font.serif(18, Font.SerifSemibold)
                            color: Calm.label(1, Appearance.dark)
                        }
                        Repeater {
                            model: group.modelData.rows
                            delegate: RowLayout {
                                id: shortcutRow
                                required property var modelData
                                spacing: 10
                                Text {
                                    // Wider than the Mac's symbols: the keys are spelled out here.
                                    Layout.preferredWidth: Math.round(110 * root.factor)
                                    text: shortcutRow.modelData.keys
                                    font: Font.mono(11, Font.Semibold)
                                    color: Appearance.goldSoft
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: Texts.tr(shortcutRow.modelData.text)
                                    font: Font.sans(12)
                                    color: Calm.label(2, Appearance.dark)
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
            }
        }

        Text {
            text: Texts.tr("Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.")
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
        }
    }
}
