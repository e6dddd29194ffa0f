import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Insights

// The rank sheet's body under its header: the way to the next level, the ladder of titles, the backdrop scenes to
// choose from, the personas earned with the level and the ascent. The sheet's header shows headline and subline.
Flickable {
    id: root
    objectName: "rankView"

    required property RankSheetModel viewModel
    readonly property string headline: viewModel.headline
    readonly property string subline: viewModel.subline

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        policy: root.contentHeight > root.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    component Heading: Text {
        font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
        color: Calm.label(3, Appearance.dark)
    }

    ColumnLayout {
        id: column
        width: root.width - 12
        spacing: 22

        // The way from this level's floor to the next one's.
        Item {
            objectName: "rankProgress"
            Layout.fillWidth: true
            implicitHeight: 6
            Rectangle {
                anchors.fill: parent
                radius: 3
                color: Theme.line(0.1, Appearance.dark)
            }
            Rectangle {
                objectName: "rankProgressFill"
                width: Math.max(6, parent.width * root.viewModel.progress)
                height: 6
                radius: 3
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.alpha(Appearance.gold, 0.6) }
                    GradientStop { position: 1; color: Appearance.goldSoft }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            Heading {
                text: Calm.eyebrowText(Texts.tr("Titles"))
            }
            GridLayout {
                objectName: "rankTitles"
                Layout.fillWidth: true
                columns: Math.max(1, Math.floor((width + 8) / (110 + 8)))
                columnSpacing: 8
                rowSpacing: 8
                Repeater {
                    model: root.viewModel.titles
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "rankTitleCell"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 110
                        implicitHeight: titleColumn.implicitHeight + 16
                        radius: 10
                        color: Theme.line(modelData.reached ? 0.08 : 0.03, Appearance.dark)
                        border.width: 1
                        border.color: modelData.current ? Qt.alpha(Appearance.goldSoft, 0.7)
                                                        : Theme.line(0.08, Appearance.dark)
                        Column {
                            id: titleColumn
                            anchors.centerIn: parent
                            spacing: 2
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(implicitWidth, titleColumn.parent.width - 8)
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 9
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData.title
                                font: Font.serif(14, Font.SerifSemibold)
                                color: modelData.reached ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modelData.level
                                font: Font.mono(9)
                                color: Calm.label(3, Appearance.dark)
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            Heading {
                text: Calm.eyebrowText(Texts.tr("Scenes · behind every page"))
            }
            GridLayout {
                objectName: "rankScenes"
                Layout.fillWidth: true
                columns: Math.max(1, Math.floor((width + 10) / (150 + 10)))
                columnSpacing: 10
                rowSpacing: 10
                Repeater {
                    model: root.viewModel.scenes
                    delegate: SceneCell {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        scene: modelData
                        onChosen: root.viewModel.chooseScene(modelData.raw)
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "rankPersonas"
            Layout.fillWidth: true
            spacing: 6
            visible: root.viewModel.personas.length > 0
            Heading {
                Layout.bottomMargin: 4
                text: Calm.eyebrowText(Texts.tr("Personalities earned with rank"))
            }
            Repeater {
                model: root.viewModel.personas
                delegate: RowLayout {
                    required property var modelData
                    objectName: "rankPersona"
                    Layout.fillWidth: true
                    spacing: 8
                    Symbol {
                        name: modelData.reached ? "checkmark.seal.fill" : "lock.fill"
                        size: 13
                        color: modelData.reached ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                    }
                    Text {
                        Layout.fillWidth: true
                        text: modelData.text
                        font: Font.sans(13, Font.Medium)
                        color: Calm.label(1, Appearance.dark)
                        elide: Text.ElideRight
                    }
                    Text {
                        text: modelData.status
                        font: Font.mono(10)
                        color: Calm.label(2, Appearance.dark)
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10
            Heading {
                text: Calm.eyebrowText(Texts.tr("Ascendance"))
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                EmblemGlyph {
                    objectName: "rankEmblem"
                    symbol: root.viewModel.rankSymbol
                    size: 26
                    color: root.viewModel.rankAccent
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    Text {
                        objectName: "rankName"
                        Layout.fillWidth: true
                        text: root.viewModel.rankTitle
                        font: Font.serif(18, Font.SerifSemibold)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "rankLine"
                        Layout.fillWidth: true
                        text: root.viewModel.rankLine
                        font: Font.sans(12)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                }
                // The help shows on the button whether it is enabled or not.
                Item {
                    implicitWidth: ascendButton.implicitWidth
                    implicitHeight: ascendButton.implicitHeight
                    PrimaryButtonStyle {
                        id: ascendButton
                        objectName: "rankAscend"
                        anchors.fill: parent
                        text: QT_TRID_NOOP("Ascend")
                        enabled: root.viewModel.canAscend
                        onClicked: root.viewModel.ascend()
                    }
                    HoverHandler {
                        id: ascendHover
                    }
                    ToolTip.visible: ascendHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: root.viewModel.ascendHelp
                }
            }
            Row {
                objectName: "rankLadder"
                spacing: 6
                Repeater {
                    model: root.viewModel.ladder
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "rankRung"
                        width: 26
                        height: 26
                        radius: 13
                        color: Theme.line(modelData.reached ? 0.1 : 0.03, Appearance.dark)
                        EmblemGlyph {
                            anchors.centerIn: parent
                            symbol: modelData.symbol
                            size: 14
                            color: modelData.reached ? modelData.accent : Qt.alpha(Calm.label(2, Appearance.dark), 0.35)
                        }
                        HoverHandler {
                            id: rungHover
                        }
                        ToolTip.visible: rungHover.hovered
                        ToolTip.delay: 600
                        ToolTip.text: modelData.help
                    }
                }
            }
        }
    }
}
