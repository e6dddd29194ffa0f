import VellmoraQuibra.Design
import QtQuick

// The persona's orb as the chat draws it: the halo with a warm brass disc for a face.
Orb {
    id: root

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.brassSoft }
            GradientStop { position: 1; color: Theme.brass }
        }
    }
}
