import VellmoraQuibra.Library

// A chip that narrows the guides to a category: the library's shelf chip, a capsule gold-rimmed when on.
ShelfChip {
    objectName: "guideChip"
}
