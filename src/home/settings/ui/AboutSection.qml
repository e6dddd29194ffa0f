import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The product and its version, whether the maker's server answers, links, support and the two selves.
Column {
    id: root

    required property AboutSettings about

    spacing: 10

    Item {
        width: parent.width
        height: Math.max(product.implicitHeight, 30)
        Orb {
            id: orb
            anchors.verticalCenter: parent.verticalCenter
            size: 30
            glow: 6
        }
        Column {
            id: product
            anchors.left: orb.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Text {
                text: "Ostrelle OS"
                font: Font.sans(14, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
            }
            Text {
                objectName: "versionLine"
                text: root.about.versionLine
                font: Font.mono(11, Font.Medium)
                color: Calm.label(2, Appearance.dark)
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 7
                height: 7
                radius: 3.5
                color: root.about.serverOK ? "#3fb950" : "orange"
            }
            Text {
                objectName: "serverText"
                text: root.about.serverText
                font: Font.sans(11)
                color: Calm.label(2, Appearance.dark)
            }
        }
    }
    Row {
        spacing: 14
        QuietButtonStyle {
            text: Texts.tr("Privacy Policy")
            onClicked: root.about.openLink("privacy")
        }
        QuietButtonStyle {
            text: Texts.tr("Terms")
            onClicked: root.about.openLink("terms")
        }
        QuietButtonStyle {
            text: Texts.tr("Support")
            onClicked: root.about.openLink("support")
        }
    }
    Loader {
        objectName: "updateLineLoader"
        width: parent.width
        active: root.about.updates !== null
        visible: active
        sourceComponent: UpdateLine {
            row: root.about.updates
        }
    }
    Row {
        spacing: 10
        SecondaryButtonStyle {
            anchors.verticalCenter: parent.verticalCenter
            icon.name: "envelope"
            text: Texts.tr("Contact support")
            onClicked: root.about.contactSupport()
        }
        TextEdit {
            anchors.verticalCenter: parent.verticalCenter
            readOnly: true
            selectByMouse: true
            text: root.about.supportAddress
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
        }
    }
    Item { width: 1; height: 8 }
    AboutTorvanel {
        width: parent.width
        about: root.about
    }
}
