pragma Singleton
import QtQuick
import VellmoraQuibra.Design

// The palette every view draws with. Colours follow the appearance of ThemeState; line() reads
// the appearance here, so a binding that calls it redraws when the appearance changes.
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

    function line(alpha) {
        return ThemeState.lineIn(alpha, ThemeState.dark)
    }
}
