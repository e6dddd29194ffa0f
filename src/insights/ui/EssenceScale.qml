import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Insights

// The essence ledger's two balances as an old balance: a post, a beam tilted toward the heavier side and a pan
// hanging from each end, with the caption under it. Display only.
Item {
    id: root

    property real dusa: 0
    property real orlin: 0
    property int balance: 100

    readonly property real beam: EssenceScaleRules.beamLength(width)
    readonly property real tilt: EssenceScaleRules.tilt(dusa, orlin)

    implicitHeight: scene.height + 8 + caption.implicitHeight

    component Pan: Column {
        id: pan
        property string title
        property string word
        property string points
        spacing: 3
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1
            height: 14
            color: Qt.alpha(Appearance.goldSoft, 0.5)
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 92
            height: 14
            radius: 7
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.alpha(Appearance.gold, 0.35)
                }
                GradientStop {
                    position: 1
                    color: Qt.alpha(Appearance.gold, 0.1)
                }
            }
            Text {
                anchors.centerIn: parent
                text: pan.points
                font: Font.mono(11, Font.Semibold)
                color: Appearance.goldSoft
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Calm.eyebrowText(Texts.tr(pan.title))
            font: Calm.tracked(Font.mono(8, Font.Semibold), 1.2)
            color: Calm.label(2, Appearance.dark)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.tr(pan.word)
            font: Font.sans(10)
            color: Calm.label(3, Appearance.dark)
        }
    }

    Item {
        id: scene
        objectName: "essenceScene"
        width: root.width
        height: 132

        Rectangle {
            x: root.width / 2 - 2
            y: 34
            width: 4
            height: 86
            radius: 2
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Appearance.goldSoft
                }
                GradientStop {
                    position: 1
                    color: Theme.brass
                }
            }
        }
        Rectangle {
            x: root.width / 2 - 35
            y: 122 - 2.5
            width: 70
            height: 5
            radius: 2.5
            color: Qt.alpha(Theme.brass, 0.8)
        }
        Rectangle {
            objectName: "essenceBeam"
            x: (root.width - root.beam) / 2
            y: 34 - 2.5
            width: root.beam
            height: 5
            radius: 2.5
            rotation: root.tilt
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.brassSoft
                }
                GradientStop {
                    position: 1
                    color: Theme.brass
                }
            }
        }
        Rectangle {
            x: root.width / 2 - 5
            y: 34 - 5
            width: 10
            height: 10
            radius: 5
            color: Appearance.goldSoft
        }
        Pan {
            objectName: "dusaPan"
            x: (root.width - root.beam) / 2 - width / 2
            y: EssenceScaleRules.panY(root.dusa, root.orlin, root.width, true) - height / 2
            title: QT_TRID_NOOP("Human Self")
            word: QT_TRID_NOOP("Dusa")
            points: EssenceScaleRules.points(root.dusa)
        }
        Pan {
            objectName: "orlinPan"
            x: (root.width + root.beam) / 2 - width / 2
            y: EssenceScaleRules.panY(root.dusa, root.orlin, root.width, false) - height / 2
            title: QT_TRID_NOOP("Higher Self")
            word: QT_TRID_NOOP("Orlin")
            points: EssenceScaleRules.points(root.orlin)
        }
    }

    Text {
        id: caption
        objectName: "essenceCaption"
        anchors.top: scene.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        text: EssenceScaleRules.caption(root.dusa, root.orlin, root.balance)
        font: Font.serif(15, Font.SerifItalic)
        color: Appearance.goldSoft
    }
}
