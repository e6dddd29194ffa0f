import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The live island's pill: a black bar with the first activity's icon, title and countdown that grows into the
// list of every activity, each with its progress and actions, while the pointer rests on it. Always dark.
Item {
    id: root

    required property var island

    readonly property var rows: island.rows
    readonly property var first: rows.length > 0 ? rows[0] : null
    property bool grown: true

    Connections {
        target: root.island
        function onAppearancesChanged() {
            if (MotionState.reduceMotion)
                return
            root.grown = false
            Qt.callLater(() => { root.grown = true })
        }
    }

    HoverHandler {
        onHoveredChanged: root.island.setExpanded(hovered)
    }

    Item {
        id: body
        anchors.fill: parent
        transformOrigin: Item.Top
        scale: root.grown ? 1 : 0.6
        opacity: root.grown ? 1 : 0
        Behavior on scale { enabled: !MotionState.reduceMotion; SpringAnimation { spring: 4; damping: 0.35 } }
        Behavior on opacity { enabled: !MotionState.reduceMotion; NumberAnimation { duration: 200 } }

        Rectangle {
            objectName: "islandBackground"
            anchors.fill: parent
            radius: root.island.expanded ? 22 : 15
            color: "black"
            border.width: 1
            border.color: Qt.alpha(Theme.gold, 0.35)
        }

        Column {
            anchors.fill: parent
            spacing: 0

            Row {
                id: bar
                objectName: "islandBar"
                height: root.island.barHeight
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 24
                spacing: 8
                visible: root.first !== null

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.first ? root.first.symbol : ""
                    size: 12
                    color: Theme.goldSoft
                }
                Text {
                    objectName: "islandTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: bar.width - 20 - countdown.width - 16
                    text: root.first ? Texts.tr(root.first.title) : ""
                    font: Font.sans(11, Font.Medium)
                    color: Qt.alpha("white", 0.88)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    id: countdown
                    objectName: "islandCountdown"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.first ? root.first.countdown : ""
                    font: Font.mono(12, Font.Semibold)
                    color: "white"
                }
            }

            Column {
                objectName: "islandList"
                visible: root.island.expanded
                width: parent.width - 32
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 6
                spacing: 4

                Repeater {
                    model: root.island.expanded ? root.rows : []

                    delegate: Column {
                        id: row
                        required property var modelData
                        width: parent.width
                        height: root.island.rowContentHeight
                        spacing: 6

                        Row {
                            width: parent.width
                            height: parent.height - 10
                            spacing: 10

                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: row.modelData.symbol
                                size: 14
                                color: Theme.gold
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 24 - rowCountdown.width - doneButton.width - endButton.width - 40
                                text: Texts.tr(row.modelData.title)
                                font: Font.sans(13, Font.Semibold)
                                color: "white"
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Text {
                                id: rowCountdown
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.countdown
                                font: Font.mono(13, Font.Semibold)
                                color: "white"
                            }
                            Rectangle {
                                id: doneButton
                                objectName: "islandDone"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: row.modelData.doneTitle !== ""
                                width: visible ? doneLabel.implicitWidth + 16 : 0
                                height: 22
                                radius: 11
                                color: Theme.gold
                                Text {
                                    id: doneLabel
                                    anchors.centerIn: parent
                                    text: Texts.tr(row.modelData.doneTitle)
                                    font: Font.sans(11, Font.Semibold)
                                    color: "black"
                                }
                                TapHandler { onTapped: root.island.done(row.modelData.id) }
                            }
                            Symbol {
                                id: endButton
                                objectName: "islandEnd"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: row.modelData.endTitle !== ""
                                width: visible ? 14 : 0
                                name: "xmark"
                                size: 12
                                color: Qt.alpha("white", 0.7)
                                TapHandler { onTapped: root.island.end(row.modelData.id) }
                            }
                        }
                        Rectangle {
                            id: track
                            width: parent.width
                            height: 4
                            radius: 2
                            color: Qt.alpha("white", 0.1)
                            Rectangle {
                                width: track.width * row.modelData.progress
                                height: 4
                                radius: 2
                                color: Theme.gold
                            }
                        }
                    }
                }
            }
        }
    }
}
