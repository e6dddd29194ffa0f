import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// The detail of one stat over the whole window while its presenter names one: the window dimmed, and a sheet
// inset 28 from every edge with the stat's title, its range of days where it has one, and its detail. A click on
// the dimmed window, Escape or the close button closes it.
Item {
    id: root
    objectName: "statLayer"

    required property QtObject overlays
    property QtObject pages: null

    readonly property bool shown: overlays.stat !== ""
    readonly property url detailSource: pages ? pages.statDetailSource() : ""

    visible: shown || dimmer.opacity > 0

    Rectangle {
        id: dimmer
        objectName: "statDimmer"
        anchors.fill: parent
        color: "black"
        opacity: root.shown ? 0.45 : 0
        Behavior on opacity {
            NumberAnimation {
                duration: 250
                easing.type: Easing.OutCubic
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.shown
            onClicked: root.overlays.closeStat()
        }
    }

    Item {
        id: sheet
        objectName: "statSheet"
        anchors.fill: parent
        anchors.margins: 28
        opacity: root.shown ? 1 : 0
        scale: root.shown ? 1 : 0.98
        Behavior on opacity {
            NumberAnimation {
                duration: 250
                easing.type: Easing.OutCubic
            }
        }
        Behavior on scale {
            NumberAnimation {
                duration: 300
                easing.type: Easing.OutCubic
            }
        }

        SoftShadow {
            color: Qt.rgba(0, 0, 0, 0.45)
            radius: 30
            offsetY: 12
            shapeRadius: 22
        }
        Rectangle {
            anchors.fill: parent
            radius: 22
            color: Appearance.ink
            border.width: 1
            border.color: Theme.line(0.12, Appearance.dark)
        }
        // Clicks inside the sheet stay in the sheet and never reach the dimmer.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 30
            spacing: 18

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Eyebrow {
                        text: "Your line"
                    }
                    Text {
                        objectName: "statTitle"
                        text: Texts.tr(root.overlays.statTitle)
                        font: Font.serif(30)
                        color: Calm.label(1, Appearance.dark)
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                SheetCloseButton {
                    objectName: "statClose"
                    Layout.alignment: Qt.AlignTop
                    onClicked: root.overlays.closeStat()
                }
            }

            Row {
                objectName: "statRanges"
                visible: root.overlays.statRanges
                spacing: 6
                Repeater {
                    model: root.overlays.rangeChoices
                    delegate: RangeChip {
                        required property int modelData
                        objectName: "rangeChip"
                        title: Texts.trf("%lld days", [modelData])
                        chosen: root.overlays.range === modelData
                        onClicked: root.overlays.range = modelData
                    }
                }
            }

            Loader {
                id: detail
                objectName: "statDetail"
                Layout.fillWidth: true
                Layout.fillHeight: true
                active: root.shown && root.detailSource.toString() !== ""
                onActiveChanged: {
                    if (active)
                        setSource(root.detailSource, Object.assign({
                            "kind": root.overlays.stat,
                            "range": root.overlays.range
                        }, root.pages.statDetailProperties()))
                }
                Binding {
                    target: detail.item
                    property: "kind"
                    value: root.overlays.stat
                    when: detail.item !== null && root.shown
                }
                Binding {
                    target: detail.item
                    property: "range"
                    value: root.overlays.range
                    when: detail.item !== null && root.shown
                }
            }
            Text {
                objectName: "statDetailPending"
                visible: !detail.active
                Layout.fillWidth: true
                Layout.fillHeight: true
                verticalAlignment: Text.AlignTop
                text: Texts.tr("This page is on its way.")
                font: Font.sans(13)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: root.shown
        context: Qt.WindowShortcut
        onActivated: root.overlays.closeStat()
    }
}
