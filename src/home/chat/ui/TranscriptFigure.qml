import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Voice

// The companion's figure with its mood line, as the transcript shows it over a thread where nothing has been said.
VellmoraFigure {
    y: 8
    width: parent ? parent.width : 0
    size: 190
    showLine: true
    dark: Appearance.dark
}
