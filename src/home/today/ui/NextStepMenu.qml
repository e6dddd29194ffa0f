import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The next-step card's menu: the size of the step, something else, asking the Vellmora, and the focus goal while the
// user has goals. Made afresh for each opening.
FittingMenu {
    id: root

    required property NextStepCardModel viewModel

    Component.onCompleted: {
        if (!viewModel.focusShown) {
            removeItem(divider)
            removeMenu(focus)
        }
    }

    MenuItem {
        objectName: "nextStepSize"
        text: root.viewModel.sizeItem
        onTriggered: root.viewModel.toggleSmaller()
    }
    MenuItem {
        text: Texts.tr("Something else")
        onTriggered: root.viewModel.skip()
    }
    MenuItem {
        objectName: "nextStepAsk"
        text: Texts.tr("Ask Vellmora for one")
        onTriggered: root.viewModel.askVellmora()
    }
    MenuSeparator {
        id: divider
    }
    FittingMenu {
        id: focus
        objectName: "nextStepFocus"
        title: Texts.tr("Focus on")

        Instantiator {
            model: root.viewModel.focusOptions
            delegate: MenuItem {
                required property string modelData
                required property int index
                text: modelData
                checkable: true
                checked: index === root.viewModel.focusIndex
                onTriggered: root.viewModel.chooseFocus(index)
            }
            onObjectAdded: (index, object) => focus.insertItem(index, object)
            onObjectRemoved: (index, object) => focus.removeItem(object)
        }
    }
}
