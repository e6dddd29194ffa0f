/*
 * Parses pasted text into board lists on each edit and hands the kept result to a callback, so the
 * lists added are the ones previewed.
 */
#include "PasteModel.h"

#include "Language.h"

PasteModel::PasteModel(std::function<void(const BoardImport::Columns &)> done, QObject *parent)
    : QObject(parent)
    , m_done(std::move(done))
{}

void PasteModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Parsed before the signal, because a view reads preview and canAdd again on textChanged.
    m_columns = BoardImport::text(text);
    Q_EMIT textChanged();
}

QString PasteModel::preview() const
{
    if (m_columns.isEmpty())
        return ::tr("Nothing to add yet.");
    QStringList entries;
    for (const BoardStore::Column &column : m_columns)
        entries.append(column.title + QStringLiteral(" \u00B7 ") + QString::number(column.cards.size()));
    return entries.join(QStringLiteral("   "));
}

void PasteModel::add()
{
    if (m_columns.isEmpty())
        return;
    m_done(m_columns);
}
