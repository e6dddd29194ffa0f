/*
 * Serves one guide's questions for a half of the day from its own copy of the manifest, and reads
 * and writes the answers through the store, whose change signal it passes on.
 */
#include "GuideJournalCard.h"

#include "GuideStore.h"
#include "Language.h"

GuideJournalCard::GuideJournalCard(GuideManifest guide, bool evening, GuideStore &store, QObject *parent)
    : QObject(parent)
    , m_guide(std::move(guide))
    , m_evening(evening)
    , m_store(store)
{
    connect(&m_store, &GuideStore::answersChanged, this, &GuideJournalCard::answersChanged);
}

QString GuideJournalCard::eyebrow() const
{
    return m_guide.title + QStringLiteral(" · ") + (m_evening ? QStringLiteral("Evening") : QStringLiteral("Morning"));
}

QStringList GuideJournalCard::questions() const
{
    QStringList shown;
    for (const QString &question : m_guide.questions(m_evening))
        shown.append(::tr(question));
    return shown;
}

QStringList GuideJournalCard::answers() const
{
    QStringList texts;
    for (int i = 0; i < m_guide.questions(m_evening).size(); ++i)
        texts.append(m_store.answer(m_guide.slug, m_evening, i));
    return texts;
}

void GuideJournalCard::write(int index, const QString &text)
{
    // An unchanged text stops here, so a field that writes back what it was just given causes no
    // store write and no further answersChanged signal.
    if (index < 0 || index >= m_guide.questions(m_evening).size() ||
        m_store.answer(m_guide.slug, m_evening, index) == text)
        return;
    m_store.setAnswer(m_guide.slug, m_evening, index, text);
}
