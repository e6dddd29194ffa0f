pragma Singleton
import QtQuick
import VellmoraQuibra.Design

// The application's palette, dark. A view that draws in a window that may follow the user's
// appearance reads Appearance instead (Appearance.card) and passes it to line():
// Theme.line(0.5, Appearance.dark).
QtObject {
    readonly property bool dark: ThemeState.dark
    readonly property color gold: ThemeState.gold
    readonly property color goldSoft: ThemeState.goldSoft
    readonly property color ink: ThemeState.ink
    readonly property color card: ThemeState.card
    readonly property color cardDeep: ThemeState.cardDeep
    readonly property color brass: ThemeState.brass
    readonly property color brassSoft: ThemeState.brassSoft
    readonly property color violet: ThemeState.violet
    readonly property color dusa: ThemeState.dusa
    readonly property color orlin: ThemeState.orlin

    // The fill of the look's panels, opaque where no compositor blends windows.
    function panelFill(opaque) {
        return ThemeState.panelFill(opaque)
    }

    // A neutral stroke or wash of strength alpha in the given appearance, dark when none is given.
    function line(alpha, dark) {
        return ThemeState.lineIn(alpha, dark === undefined ? ThemeState.dark : dark)
    }
}
