/*
 * Works out how a page part appears from the board's editing flag and its layout's hidden parts,
 * storing none of that here. Board signals and changed settings end in the one changed signal,
 * upon which bound views read the derived values again.
 */
#include "HideablePart.h"

#include "Language.h"
#include "TodayLayout.h"
#include "WidgetBoard.h"

HideablePart::HideablePart(QObject *parent)
    : QObject(parent)
{}

void HideablePart::setBoard(WidgetBoard *board)
{
    if (m_board == board)
        return;
    // The old board's connections go first, or its later changes would still raise changed here.
    // On the first call both handles are empty and nothing is disconnected.
    disconnect(m_layoutChanged);
    disconnect(m_editingChanged);
    m_board = board;
    if (board) {
        m_layoutChanged = connect(board, &WidgetBoard::layoutChanged, this, &HideablePart::changed);
        m_editingChanged = connect(board, &WidgetBoard::editingChanged, this, &HideablePart::changed);
    }
    Q_EMIT changed();
}

void HideablePart::setPart(const QString &part)
{
    if (m_part == part)
        return;
    m_part = part;
    Q_EMIT changed();
}

void HideablePart::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT changed();
}

HideablePart::State HideablePart::state() const
{
    // Editing is tested first, so a hidden part stays present while customising.
    if (m_board && m_board->editing())
        return State::Editing;
    return hidden() ? State::Gone : State::Shown;
}

bool HideablePart::hidden() const
{
    return m_board && m_board->layout().hiddenParts().contains(m_part);
}

QString HideablePart::buttonLabel() const
{
    return WidgetBoard::hideLabel(hidden());
}

QString HideablePart::buttonTip() const
{
    return hidden() ? trf("Show %@", ::tr(m_title)) : trf("Hide %@", ::tr(m_title));
}

double HideablePart::contentOpacity() const
{
    return editing() && hidden() ? 0.3 : 1.0;
}

void HideablePart::toggle()
{
    if (m_board && !m_part.isEmpty())
        m_board->layout().togglePart(m_part);
}
