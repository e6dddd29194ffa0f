import VellmoraQuibra.Design
import VellmoraQuibra.Language
import QtQuick

// One menu with every kind of entry: a checked one, a plain one, a submenu, a separator and one that cannot be
// chosen, for a person to look at and for the keyboard to walk.
Item {
    id: root
    width: 560
    height: 320

    property string chosen

    SpaceBackdrop {}

    FittingMenu {
        id: menu
        objectName: "menu"

        FittingMenuItem {
            objectName: "checkedEntry"
            text: Texts.tr("Edit")
            checkable: true
            checked: true
            onTriggered: root.chosen = "edit"
        }
        FittingMenuItem {
            objectName: "plainEntry"
            text: Texts.tr("Change picture…")
            onTriggered: root.chosen = "picture"
        }
        FittingMenu {
            id: moveMenu
            objectName: "subMenu"
            title: Texts.tr("Move to")
            FittingMenuItem { objectName: "firstListEntry"; text: "Health"; onTriggered: root.chosen = "Health" }
            FittingMenuItem { objectName: "secondListEntry"; text: "Wealth"; onTriggered: root.chosen = "Wealth" }
        }
        FittingMenuSeparator { objectName: "separator" }
        FittingMenuItem {
            objectName: "disabledEntry"
            text: Texts.tr("Delete card")
            enabled: false
            onTriggered: root.chosen = "delete"
        }
    }
}
