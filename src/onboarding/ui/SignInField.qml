import VellmoraQuibra.Design
import QtQuick

// A field of the account step. Its Return or Enter sends or verifies through `accepted` and goes no further: the
// view's own Return moves the flow on, and leaving the step would throw the answer away.
GlassField {
    Keys.priority: Keys.AfterItem
    Keys.onReturnPressed: event => event.accepted = true
    Keys.onEnterPressed: event => event.accepted = true
}
