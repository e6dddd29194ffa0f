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
    // The companion the talk button names.
    required property QtObject companion
    property QtObject pages: null

    // Built by its first showing, it still enters from hidden, as every later showing does.
    property bool entered: false
    readonly property bool shown: entered && overlays.stat !== ""
    Component.onCompleted: Qt.callLater(() => root.entered = true)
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
            // Takes the hover from what the sheet covers, so a tooltip under it goes when the sheet opens.
            hoverEnabled: true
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

            Flickable {
                id: detailScroll
                objectName: "statDetailScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: detail.active
                clip: true
                contentWidth: width
                contentHeight: detail.height
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                Loader {
                    id: detail
                    objectName: "statDetail"
                    width: detailScroll.width
                    // The detail keeps its own height; a sheet too short for it (a small window, a larger text size)
                    // scrolls it, so it never runs under the talk button.
                    height: Math.max(detailScroll.height, item ? item.implicitHeight : 0)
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

            // Hands the stat to the companion to talk it through, on the chat page.
            Rectangle {
                objectName: "statTalk"
                Layout.fillWidth: true
                implicitHeight: talkRow.implicitHeight + 28
                radius: 16
                color: Qt.alpha(Appearance.gold, 0.08)
                border.width: 1
                border.color: Qt.alpha(Appearance.gold, 0.3)

                RowLayout {
                    id: talkRow
                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 12
                    Orb {
                        size: 28
                        glow: 6
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "statTalkLabel"
                            Layout.fillWidth: true
                            text: Texts.trf("Talk through your %@ line with %@",
                                            [Texts.tr(root.overlays.statTitle), Texts.tr(root.companion.name)])
                            font: Font.sans(14, Font.Semibold)
                            color: Calm.label(1, Appearance.dark)
                            elide: Text.ElideRight
                        }
                        Text {
                            Layout.fillWidth: true
                            text: Texts.tr("What it shows, and the one thing to do next.")
                            font: Font.sans(12)
                            color: Calm.label(2, Appearance.dark)
                            elide: Text.ElideRight
                        }
                    }
                    Symbol {
                        name: "arrow.right"
                        size: 14
                        color: Appearance.goldSoft
                    }
                }
                TapHandler {
                    onTapped: root.overlays.talkThroughStat()
                }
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
