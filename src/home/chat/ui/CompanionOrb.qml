import VellmoraQuibra.Design
import QtQuick

// The persona's orb as the chat places it.
Orb {}
