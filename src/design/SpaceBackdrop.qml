import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The scene backdrop behind a page or sheet, filling its parent: the user's scene in the dark
// appearance, warm off-white in the light one, with two glows and the star field; inside a rounded card
// with the card's radius.
BackdropPainter {
    anchors.fill: parent
    light: !Appearance.dark
    sceneID: SceneSetting.sceneID
}
