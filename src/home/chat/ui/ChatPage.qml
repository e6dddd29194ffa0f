// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Window
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat
import VellmoraQuibra.Library

// The home window's chat page: the thread rail on the left; beside it the header, the transcript and the
// composer. The page model owns the composer's draft and the council switch, shared by all three.
Item {
    id: root
    objectName: "chatPage"

    // The page's rules, the thread rail's list, the current thread's messages, the Council picker's and the memory
    // sheet's rules, and the companion's figure: its mood, line and picture.
    required property ChatPageParts viewModel

    property bool choosingCouncil: false

    property bool showMemory: false

    // The root view's loader sizes the page before it hands over the view model: the width goes over once both are
    // there, and again on every change.
    onWidthChanged: if (width > 0 && viewModel) viewModel.chat.width = width
    Component.onCompleted: {
        if (width > 0)
            viewModel.chat.width = width
        viewModel.chat.appeared()
    }
    Component.onDestruction: viewModel.chat.disappeared()

    ThreadRail {
        id: rail
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: root.viewModel.chat.railWidth
        threads: root.viewModel.threads
        onMemoryAsked: root.showMemory = true
    }

    Item {
        anchors { left: rail.right; right: parent.right; top: parent.top; bottom: parent.bottom }

        ChatHeader {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top }
            chat: root.viewModel.chat
        }
        Rectangle {
            id: divider
            anchors { left: parent.left; right: parent.right; top: header.bottom }
            height: 1
            color: Theme.line(0.06, Appearance.dark)
        }
        ChatVaultNotice {
            id: vaultNotice
            anchors { left: parent.left; right: parent.right; top: divider.bottom }
            chat: root.viewModel.chat
        }
        ChatTranscript {
            anchors { left: parent.left; right: parent.right; top: vaultNotice.bottom; bottom: composer.top }
            chat: root.viewModel.chat
            transcript: root.viewModel.transcript
            figure: root.viewModel.figure
        }
        ChatComposer {
            id: composer
            // The floating voice button may sit over the composer's right end (a maximised window reaches the
            // screen's corner): the end moves in to clear it. The band's place on the screen follows the window's.
            readonly property real coverInset: {
                const window = root.Window.window
                const cover = root.viewModel.floatingCover
                if (!window || cover.width <= 0)
                    return 0
                const moved = window.x + window.y + window.width + window.height
                const top = parent.mapToGlobal(28, parent.height - 20 - implicitHeight)
                return root.viewModel.composerInset(Qt.rect(top.x, top.y, parent.width - 56, implicitHeight))
            }
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            anchors { leftMargin: 28; rightMargin: 28 + coverInset; bottomMargin: 20 }
            chat: root.viewModel.chat
            onCouncilPickerAsked: {
                root.viewModel.picker.open()
                root.choosingCouncil = true
            }
        }
    }

    // The Council picker, as a sheet over the page while it is open; built only then.
    Loader {
        objectName: "councilLoader"
        anchors.fill: parent
        active: root.choosingCouncil
        sourceComponent: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.45)
            TapHandler { onTapped: root.choosingCouncil = false }
            CouncilPicker {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, root.width - 48)
                height: Math.min(implicitHeight, root.height - 72)
                picker: root.viewModel.picker
                onClosed: root.choosingCouncil = false
                TapHandler {} // a tap on the sheet stays on it
            }
        }
    }

    // The library's ask sheet, over the page while the header's Library has it open; built only then, so each
    // opening starts with no voice chosen and an empty field. The conversations live on in the store.
    Loader {
        objectName: "libraryLoader"
        anchors.fill: parent
        active: root.viewModel.chat.libraryShown
        sourceComponent: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.45)
            TapHandler { onTapped: root.viewModel.chat.closeLibrary() }
            Rectangle {
                anchors.fill: librarySheet
                radius: 18
                color: Appearance.card
                border.width: 1
                border.color: Theme.line(0.1, Appearance.dark)
            }
            OraclesSheet {
                id: librarySheet
                anchors.centerIn: parent
                width: root.viewModel.library.sheetWidth(root.width)
                height: root.viewModel.library.sheetHeight(root.height)
                viewModel: root.viewModel.library
                embedded: false
                onDone: root.viewModel.chat.closeLibrary()
                TapHandler {} // a tap on the sheet stays on it
            }
        }
    }

    // The memory sheet, over the page while the rail's "What I remember" has it open; built only then.
    Loader {
        objectName: "memoryLoader"
        anchors.fill: parent
        active: root.showMemory
        sourceComponent: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.45)
            TapHandler { onTapped: root.showMemory = false }
            MemorySheet {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, root.width - 48)
                height: Math.min(implicitHeight, root.height - 72)
                memory: root.viewModel.memory
                onClosed: root.showMemory = false
                TapHandler {} // a tap on the sheet stays on it
            }
        }
    }
}
