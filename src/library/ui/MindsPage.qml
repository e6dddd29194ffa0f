import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Library

// The minds page: the library voices embedded, filling the page.
Item {
    id: page
    objectName: "mindsPage"

    required property OraclesSheetModel viewModel

    OraclesSheet {
        anchors.fill: parent
        anchors.margins: 24
        viewModel: page.viewModel
        embedded: true
    }
}
