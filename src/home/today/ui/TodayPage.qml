import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The Today page: the date, the greeting and the line of the day beside the companion's face, the focus card, and
// the status list of the other widgets, each row opening its card under it, one at a time; while the user customises,
// the widget board instead. The line and the face can be hidden, and the blocks arrive one after the other. Every
// rule is the page model's or the board's; each visit starts afresh and the hour is read again only while the page is
// on screen. The blocks after the best-self card lie below the first screen and, while they rise into place, arrive
// after the page's first frame anyway: they are built once that frame is drawn, so a switch to the page does not wait
// for them. Under reduced motion, where blocks are simply there, they are built with the page.
Item {
    id: page
    objectName: "todayPage"

    required property TodayPageParts viewModel
    readonly property TodayPageModel model: page.viewModel.page

    Component.onCompleted: page.model.shown()
    Component.onDestruction: page.model.hidden()

    FrameGate {
        id: firstFrame
        objectName: "todayFirstFrame"
        waits: !MotionState.reduceMotion
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        Column {
            x: 28
            width: scroller.availableWidth - 56
            topPadding: 24
            bottomPadding: 28
            spacing: 26

            Entrance {
                width: parent.width
                order: 0

                Item {
                    objectName: "todayHeader"
                    width: parent.width
                    implicitHeight: Math.max(heading.implicitHeight, faceBox.visible ? faceBox.implicitHeight : 0)

                    Column {
                        id: heading
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - (faceBox.visible ? faceBox.width + 20 : 0)
                        spacing: 4

                        PageHeader {
                            objectName: "todayHeading"
                            width: parent.width
                            eyebrow: page.model.date
                            eyebrowAction: true
                            title: page.model.greeting
                            line: page.model.line
                            onEyebrowActivated: page.model.openStreak()
                        }
                        Hideable {
                            width: parent.width
                            board: page.viewModel.board
                            part: "wisdom"
                            title: QT_TRID_NOOP("Today's wisdom")

                            Row {
                                objectName: "wisdomLine"
                                visible: page.model.wisdomShown
                                width: parent.width
                                spacing: 10

                                Column {
                                    id: quote
                                    width: Math.min(Math.max(wisdomText.implicitWidth, wisdomAuthor.implicitWidth),
                                                    parent.width - another.width - 10)
                                    spacing: 2
                                    Text {
                                        id: wisdomText
                                        objectName: "wisdomText"
                                        width: parent.width
                                        text: page.model.wisdomText
                                        textFormat: Text.PlainText
                                        font: Font.serif(15, Font.SerifItalic)
                                        color: Qt.alpha(Appearance.goldSoft, 0.75)
                                        wrapMode: Text.Wrap
                                    }
                                    Text {
                                        id: wisdomAuthor
                                        objectName: "wisdomAuthor"
                                        width: parent.width
                                        text: page.model.wisdomAuthor
                                        textFormat: Text.PlainText
                                        font: Font.sans(12)
                                        color: Calm.label(2, Appearance.dark)
                                        wrapMode: Text.Wrap
                                    }
                                }
                                Item {
                                    id: another
                                    objectName: "anotherLine"
                                    implicitWidth: 22
                                    implicitHeight: 22
                                    width: implicitWidth
                                    height: implicitHeight
                                    Accessible.role: Accessible.Button
                                    Accessible.name: Texts.tr("Another line")
                                    ToolTip.visible: anotherHover.hovered
                                    ToolTip.delay: 600
                                    ToolTip.text: Texts.tr("Another line")

                                    Symbol {
                                        anchors.centerIn: parent
                                        name: "arrow.triangle.2.circlepath"
                                        size: 13
                                        color: Calm.label(anotherHover.hovered ? 1 : 2, Appearance.dark)
                                    }
                                    HoverHandler {
                                        id: anotherHover
                                    }
                                    TapHandler {
                                        onTapped: page.model.anotherLine()
                                    }
                                }
                            }
                        }
                    }
                    Hideable {
                        id: faceBox
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        // While customising, as wide as its button where the button is the wider.
                        width: Math.max(face.implicitWidth, buttonWidth)
                        board: page.viewModel.board
                        part: "vellmoraFigure"
                        title: QT_TRID_NOOP("Your Vellmora")

                        Item {
                            id: face
                            objectName: "figureButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            implicitWidth: 96
                            implicitHeight: 96
                            width: implicitWidth
                            height: implicitHeight
                            Accessible.role: Accessible.Button
                            Accessible.name: page.model.figureHelp
                            ToolTip.visible: faceHover.hovered
                            ToolTip.delay: 600
                            ToolTip.text: page.model.figureHelp

                            VellmoraFace {
                                anchors.fill: parent
                                size: 96
                                scale: faceHover.hovered ? 1.03 : 1
                                Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                            }
                            HoverHandler {
                                id: faceHover
                            }
                            TapHandler {
                                onTapped: page.model.openChat()
                            }
                        }
                    }
                }
            }

            Entrance {
                width: parent.width
                visible: bestSelfPart.present
                order: 1

                Hideable {
                    id: bestSelfPart
                    width: parent.width
                    board: page.viewModel.board
                    part: "bestSelf"
                    title: QT_TRID_NOOP("Right now and your best self")

                    BestSelfCard {
                        objectName: "bestSelfBlock"
                        width: parent.width
                        viewModel: page.viewModel.bestSelf
                    }
                }
            }
            Entrance {
                width: parent.width
                visible: dayPicturePart.present
                order: 1
                ready: firstFrame.open

                Hideable {
                    id: dayPicturePart
                    width: parent.width
                    board: page.viewModel.board
                    part: "dayPicture"
                    title: QT_TRID_NOOP("Your day, drawn")

                    Loader {
                        width: parent.width
                        active: firstFrame.open
                        sourceComponent: DayPicture {
                            objectName: "dayPictureBlock"
                            width: parent.width
                            viewModel: page.viewModel.dayPicture
                        }
                    }
                }
            }
            Entrance {
                width: parent.width
                visible: quickAccessPart.present
                order: 2
                ready: firstFrame.open

                Hideable {
                    id: quickAccessPart
                    width: parent.width
                    board: page.viewModel.board
                    part: "quickAccess"
                    title: QT_TRID_NOOP("Jump to")

                    Loader {
                        width: parent.width
                        active: firstFrame.open
                        sourceComponent: QuickAccess {
                            objectName: "quickAccessBlock"
                            width: parent.width
                            viewModel: page.viewModel.quickAccess
                        }
                    }
                }
            }

            // The widget area: the focus card, the customise header and the status list, or while customising the
            // header and the board; made afresh when customising starts or ends, so its blocks arrive again.
            Loader {
                objectName: "widgetArea"
                width: parent.width
                active: firstFrame.open
                sourceComponent: page.viewModel.board.editing ? boardArea : normalArea
            }
        }
    }

    Component {
        id: normalArea
        Column {
            width: parent.width
            spacing: 26

            Entrance {
                width: parent.width
                visible: page.model.focus.length > 0
                order: 2

                TodayCard {
                    objectName: "focusCard"
                    width: parent.width
                    parts: page.viewModel
                    widget: page.model.focus
                }
            }
            Entrance {
                width: parent.width
                order: 3

                CustomizeHeader {
                    width: parent.width
                    board: page.viewModel.board
                }
            }
            Entrance {
                width: parent.width
                order: 3

                RowList {
                    objectName: "statusList"
                    width: parent.width

                    Repeater {
                        model: page.model.rows
                        Column {
                            id: row
                            required property string widget
                            required property string symbol
                            required property string title
                            required property string status
                            required property bool done
                            required property bool warn
                            required property bool open
                            required property bool last
                            width: parent.width

                            QuietRow {
                                objectName: "row-" + row.widget
                                width: parent.width
                                symbol: row.symbol
                                title: row.title
                                status: row.status
                                done: row.done
                                tint: row.warn ? "orange" : Appearance.goldSoft
                                open: row.open
                                onToggle: page.model.toggleRow(row.widget)
                            }
                            Loader {
                                active: row.open
                                visible: active
                                width: parent.width
                                sourceComponent: RowDetail {
                                    objectName: "detail-" + row.widget
                                    inset: 10
                                    bottomInset: 12
                                    TodayCard {
                                        width: parent.width
                                        parts: page.viewModel
                                        widget: row.widget
                                    }
                                }
                            }
                            RowDivider {
                                visible: !row.last
                            }
                        }
                    }
                    Text {
                        objectName: "everythingHidden"
                        visible: page.model.everythingHidden
                        width: parent.width
                        padding: 18
                        text: Texts.tr("Everything is hidden. Customize brings any of it back.")
                        font: Font.sans(13)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                    Column {
                        objectName: "listFooter"
                        visible: page.model.footerShown
                        width: parent.width
                        RowDivider {}
                        Item {
                            width: parent.width
                            implicitHeight: Math.max(showAll.implicitHeight, showDone.implicitHeight) + 20

                            QuietButtonStyle {
                                id: showAll
                                objectName: "showAllButton"
                                visible: page.model.showAllShown
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: page.model.showAllLabel
                                onClicked: page.model.toggleShowAll()
                            }
                            QuietButtonStyle {
                                id: showDone
                                objectName: "showDoneButton"
                                visible: page.model.doneShown
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: page.model.doneLabel
                                onClicked: page.model.toggleShowDone()
                            }
                        }
                    }
                }
            }
        }
    }
    Component {
        id: boardArea
        Column {
            width: parent.width
            spacing: 26

            Entrance {
                width: parent.width
                order: 2

                CustomizeHeader {
                    width: parent.width
                    board: page.viewModel.board
                }
            }
            Entrance {
                width: parent.width
                order: 3

                TodayWidgets {
                    width: parent.width
                    viewModel: page.viewModel.board
                    card: Component {
                        TodayCard {
                            parts: page.viewModel
                            widget: parent.widget
                        }
                    }
                }
            }
        }
    }
}
