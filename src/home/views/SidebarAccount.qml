import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Home

// Who is signed in and the plan, or an invitation to sign in; a click opens the Account page.
HoverRow {
    id: root
    objectName: "sidebarAccount"

    required property QtObject model
    required property QtObject navigation
    required property SidebarStatus status

    readonly property bool signedIn: model.signedIn
    readonly property bool hasPlan: model.macPlan !== undefined

    selected: navigation.accountShown
    radius: 10
    implicitHeight: row.implicitHeight + 12
    onClicked: navigation.showAccount()

    ToolTipArea {
        anchors.fill: parent
        tip: root.status.accountHelp
        hovering: root.hovering
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 10

        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: root.signedIn ? (root.model.accountEmail !== undefined ? root.model.accountEmail
                                                                             : Texts.tr("Your account"))
                                    : Texts.tr("Sign in")
                font: Font.sans(12.5, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: root.signedIn ? Texts.tr("Account and plan") : Texts.tr("Or create your account")
                font: Font.sans(10.5)
                color: Calm.label(2, Appearance.dark)
                elide: Text.ElideRight
            }
        }
        Rectangle {
            visible: root.signedIn
            implicitWidth: plan.implicitWidth + 14
            implicitHeight: plan.implicitHeight + 6
            radius: height / 2
            color: root.hasPlan ? Qt.alpha(Appearance.gold, 0.16) : Theme.line(0.06, Appearance.dark)
            Text {
                id: plan
                anchors.centerIn: parent
                text: root.hasPlan ? root.model.macPlan.tierRawValue.toUpperCase() : Texts.tr("FREE")
                font: Calm.tracked(Font.mono(9, Font.Semibold), 1.2)
                color: root.hasPlan ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            }
        }
        Symbol {
            visible: !root.signedIn
            name: "chevron.right"
            size: 10
            color: Calm.label(3, Appearance.dark)
        }
    }
}
