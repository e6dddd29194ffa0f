/*
 * Draws the streak picture once in prepare() and lets the four actions work from the file it
 * wrote. Its path in m_file and its streak in m_streak belong together and are replaced only after
 * a successful write, so a failed prepare() leaves the earlier picture in use. Until a first
 * success the path is empty and each action returns without doing anything.
 */
#include "ShareStreakModel.h"

#include "StreakShareCard.h"

#include "FileOpener.h"
#include "FileRevealer.h"
#include "Pasteboard.h"
#include "Paths.h"
#include "SavePanel.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QUrl>

ShareStreakModel::ShareStreakModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{}

bool ShareStreakModel::prepare()
{
    const StreakShareCard::Values values = StreakShareCard::values(m_services.today, m_services.kept, m_services.clock);
    // Calling an empty std::function throws, so without a textFactor the picture is drawn at 1.0.
    const QImage picture = StreakShareCard::draw(values, m_services.textFactor ? m_services.textFactor() : 1.0);
    // The private temporary folder (0700, the user's own), never a shared one.
    const std::optional<QString> written =
        StreakShareCard::write(picture, m_services.paths.privateTemp(), values.streak);
    if (!written)
        return false;
    m_streak = values.streak;
    m_file = *written;
    Q_EMIT fileChanged();
    return true;
}

void ShareStreakModel::copyPicture()
{
    if (m_file.isEmpty())
        return;
    const QImage picture(m_file);
    // A file that can no longer be read gives a null image, and the pasteboard is left alone.
    if (!picture.isNull())
        m_services.pasteboard.setImage(picture, QUrl::fromLocalFile(m_file));
}

void ShareStreakModel::openWith()
{
    if (!m_file.isEmpty())
        m_services.opener.open(m_file);
}

void ShareStreakModel::showInFolder()
{
    if (!m_file.isEmpty())
        m_services.revealer.reveal(m_file);
}

void ShareStreakModel::saveAs()
{
    if (m_file.isEmpty())
        return;
    const std::optional<QString> target = m_services.savePanel.choose(
        {StreakShareCard::fileName(m_streak), QStringLiteral("PNG"), QStringLiteral("png")});
    if (!target)
        return;
    QFile source(m_file);
    if (!source.open(QIODevice::ReadOnly))
        return;
    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file
    // there as it was.
    QSaveFile copy(*target);
    if (copy.open(QIODevice::WriteOnly)) {
        copy.write(source.readAll());
        copy.commit();
    }
}
