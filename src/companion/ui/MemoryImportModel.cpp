/*
 * Drives the import of facts from another assistant's answer. The stage is not stored but derived
 * from m_review and m_app, so filling or clearing these moves the panel on or back. read() turns
 * the pasted text into facts, all ticked at first, and save() hands the ticked ones to the chat
 * store. The outcome arrives separately through settled(), which savedNote() then puts into words.
 * The facts already known are read from the store's profile each time, not copied here.
 */
#include "MemoryImportModel.h"

#include "BrowserOpener.h"
#include "ChatStore.h"
#include "Language.h"
#include "Log.h"
#include "MemoryImport.h"
#include "Pasteboard.h"
#include "Text.h"

#include <QVariantMap>

MemoryImportModel::MemoryImportModel(ChatStore &chat, BrowserOpener &browser, Pasteboard &pasteboard,
                                     std::function<void()> saved, QObject *parent)
    : QObject(parent)
    , m_chat(chat)
    , m_browser(browser)
    , m_pasteboard(pasteboard)
    , m_saved(std::move(saved))
{
    connect(&m_chat, &ChatStore::profileChanged, this, &MemoryImportModel::aboutChanged);
    connect(&m_chat, &ChatStore::savesSettled, this, &MemoryImportModel::settled);
}

QVariantList MemoryImportModel::apps() const
{
    QVariantList list;
    for (const MemoryImport::App &app : MemoryImport::apps())
        list.append(QVariantMap{{QStringLiteral("id"), app.id}, {QStringLiteral("name"), app.name}});
    return list;
}

QString MemoryImportModel::chosenName() const
{
    for (const MemoryImport::App &app : MemoryImport::apps()) {
        if (app.id == m_app)
            return app.name;
    }
    return {};
}

MemoryImportModel::Stage MemoryImportModel::stage() const
{
    // Facts under review outrank the chosen assistant, so this test must come first.
    if (!m_review.isEmpty())
        return Stage::Reviewing;
    return m_app.isEmpty() ? Stage::Choosing : Stage::Asking;
}

QString MemoryImportModel::copyLabel() const
{
    return m_copied ? tr("Question copied") : tr("Copy the question");
}

QString MemoryImportModel::copySymbol() const
{
    return m_copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

QString MemoryImportModel::openLabel() const
{
    return trf("Open %@", chosenName());
}

QString MemoryImportModel::askHint() const
{
    return trf("Paste the question into %@, then copy its whole answer.", chosenName());
}

void MemoryImportModel::setPasted(const QString &text)
{
    // Setting the same text again keeps the nothingRead message and emits no needless change.
    if (m_pasted == text)
        return;
    m_pasted = text;
    m_nothingRead = false;
    Q_EMIT changed();
}

bool MemoryImportModel::canRead() const
{
    // Blanks, tabs and newlines in any mix are no answer.
    const QList<uint> codePoints = m_pasted.toUcs4();
    return !std::all_of(codePoints.cbegin(), codePoints.cend(),
                        [](uint c) { return Text::isWhite(char32_t(c)) || Text::isSpace(char32_t(c)); });
}

QString MemoryImportModel::foundLine() const
{
    return trf("%lld facts found. Untick anything you'd rather your Vellmora didn't know.", m_review.size());
}

int MemoryImportModel::keepCount() const
{
    // Counted over the review list because equal facts share one entry in m_keep: for A, A, B all
    // ticked this gives 3, as many as save() takes, where the set's size would be 2.
    return int(std::count_if(m_review.cbegin(), m_review.cend(),
                             [this](const QString &fact) { return m_keep.contains(fact); }));
}

QString MemoryImportModel::saveLabel() const
{
    return trf("Bring %lld to my Vellmora", keepCount());
}

QStringList MemoryImportModel::about() const
{
    return m_chat.profile().about.value_or(QStringList());
}

QString MemoryImportModel::aboutHeader() const
{
    return trf("Your Vellmora knows %lld things from %@", about().size(),
               m_chat.profile().aboutFrom.value_or(QStringList()).join(QStringLiteral(", ")));
}

QString MemoryImportModel::savedNote() const
{
    switch (m_saving) {
    case Saving::Saved:
        return tr("Saved encrypted on this computer.");
    case Saving::Failed:
        return tr("Couldn't save on this computer. The facts are not kept yet; try again.");
    case Saving::Idle:
    case Saving::Waiting:
        break;
    }
    return {};
}

void MemoryImportModel::choose(const QString &id)
{
    m_app = id;
    m_copied = false;
    // A new round drops the note about the previous import. If that one is still waiting,
    // settled() will ignore its result.
    m_saving = Saving::Idle;
    Q_EMIT changed();
}

void MemoryImportModel::copyQuestion()
{
    m_pasteboard.setText(MemoryImport::question());
    m_copied = true;
    Q_EMIT changed();
}

void MemoryImportModel::openApp()
{
    for (const MemoryImport::App &app : MemoryImport::apps()) {
        if (app.id == m_app)
            m_browser.open(app.url);
    }
}

void MemoryImportModel::read()
{
    if (!canRead())
        return;
    m_review = MemoryImport::facts(m_pasted);
    m_keep = QSet<QString>(m_review.cbegin(), m_review.cend());
    // An answer without a usable line stays in the editor, with a word why nothing came through.
    m_nothingRead = m_review.isEmpty();
    Q_EMIT changed();
}

bool MemoryImportModel::isKept(int index) const
{
    return index >= 0 && index < m_review.size() && m_keep.contains(m_review.at(index));
}

void MemoryImportModel::setKept(int index, bool kept)
{
    if (index < 0 || index >= m_review.size())
        return;
    // Ticks belong to the fact's text, not its row, so equal facts are ticked and unticked
    // together.
    if (kept)
        m_keep.insert(m_review.at(index));
    else
        m_keep.remove(m_review.at(index));
    Q_EMIT changed();
}

void MemoryImportModel::save()
{
    QStringList kept;
    // Going through the list keeps the facts in the order of the review; a QSet has no order.
    for (const QString &fact : std::as_const(m_review)) {
        if (m_keep.contains(fact))
            kept.append(fact);
    }
    if (kept.isEmpty())
        return;
    // Set before the store is called, since settled() ignores a signal that comes in any other
    // state, even one emitted during the call.
    m_saving = Saving::Waiting;
    m_chat.importAbout(kept, chosenName());
    if (m_saved)
        m_saved();
    // Clearing these returns the panel to choosing an assistant. m_saving is left alone so that
    // the note can still report the outcome.
    m_review.clear();
    m_pasted.clear();
    m_app.clear();
    Q_EMIT changed();
}

void MemoryImportModel::settled(ChatVault::Saved last)
{
    // The store's signal can also follow saves that have nothing to do with an import.
    if (m_saving != Saving::Waiting)
        return;
    m_saving = last == ChatVault::Saved::Written ? Saving::Saved : Saving::Failed;
    if (m_saving == Saving::Failed)
        Log::write(QStringLiteral("memory import not saved"));
    Q_EMIT changed();
}

void MemoryImportModel::back()
{
    // The pasted answer and the chosen assistant remain, so the user can edit the text and read it
    // again. That read() rebuilds the ticks.
    m_review.clear();
    Q_EMIT changed();
}

void MemoryImportModel::forget(const QString &fact)
{
    // No change is emitted here: the list updates when the store reports profileChanged.
    m_chat.forgetAbout(fact);
}

void MemoryImportModel::forgetAll()
{
    m_chat.forgetAbout(std::nullopt);
}
