// Goals, their steps and pictures, the period material and the stored reviews.
#include "TodayStore.h"

#include "EssenceLedger.h"

#include "Json.h"
#include "Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

// A stored picture name is trusted only as a plain file name inside the vision folder, so a damaged
// or planted value can never make a removal reach outside it.
bool isPlainFileName(const QString &name)
{
    // "." and ".." hold no slash, so they need their own tests: joined to the folder they would
    // name the folder itself or its parent.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Does nothing for a goal without a picture or with a name that fails isPlainFileName(), and the
// result of the removal is not reported.
void removePicture(const QString &folder, const std::optional<QString> &name)
{
    if (name && isPlainFileName(*name))
        QFile::remove(QDir(folder).filePath(*name));
}

// Copies through a side file, so a failed copy leaves the picture already in place untouched.
bool copyReplacing(const QString &from, const QString &to)
{
    // canonicalFilePath() is empty for a missing file, so two missing paths compare equal; the
    // existence test keeps that case from counting as a finished copy.
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath() && QFileInfo::exists(to))
        return true;
    const QString part = to + QStringLiteral(".part");
    // QFile::copy() refuses to overwrite, so a side file left by an interrupted run would make
    // each later copy fail.
    QFile::remove(part);
    if (!QFile::copy(from, part)) {
        QFile::remove(part);
        return false;
    }
    // QFile::rename() does not replace an existing file either, so the old picture has to go
    // first.
    QFile::remove(to);
    if (!QFile::rename(part, to)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

// The pointer leads into m_goals and holds only until that list changes; null means no goal has
// this id.
TodayStore::Goal *TodayStore::findGoal(const QString &id)
{
    for (auto &goal : m_goals) {
        if (goal.id == id)
            return &goal;
    }
    return nullptr;
}

// Called after each update or step toggle. A goal below full progress earns nothing, and the last
// argument is the same for a given goal each time.
void TodayStore::earnGoalHit(const Goal &goal)
{
    if (goal.progress >= 1) {
        m_essence.earn(EssenceKind::osWisdomIntegrate, QStringLiteral("Hit a goal: ") + goal.title,
                       QStringLiteral("goal:") + goal.id);
    }
}

// Names the picture after the goal, so a goal's pictures differ only by extension: id "a1" with
// "Trip.JPG" gives "a1.jpg", and a source without a suffix also gives "a1.jpg".
QString TodayStore::pictureName(const QString &id, const QString &from)
{
    QString extension = QFileInfo(from).suffix().toLower();
    if (extension.isEmpty())
        extension = QStringLiteral("jpg");
    return id + QLatin1Char('.') + extension;
}

void TodayStore::addGoal(const QString &title, const QString &why, const QString &today)
{
    // A fourth goal or a blank title is dropped silently: no signal and no save.
    if (m_goals.size() >= 3 || Text::isSpaceBlank(title))
        return;
    Goal goal;
    goal.id = Json::newId();
    goal.title = title;
    goal.why = why;
    goal.today = today;
    m_goals.append(goal);
    Q_EMIT goalsChanged();
    save();
}

void TodayStore::updateGoal(const Goal &goal)
{
    Goal *stored = findGoal(goal.id);
    if (!stored)
        return;
    *stored = goal;
    Q_EMIT goalsChanged();
    save();
    earnGoalHit(goal);
}

void TodayStore::removeGoal(const QString &id)
{
    // The picture goes first, because its name is known only through the goal that the next step
    // erases.
    if (const Goal *goal = findGoal(id))
        removePicture(visionFolder(), goal->image);
    if (m_goals.removeIf([&id](const Goal &goal) { return goal.id == id; }) > 0)
        Q_EMIT goalsChanged();
    save();
}

// Empty when the goal has no picture or its stored name is not a plain file name; the file itself
// is not checked for existence.
QString TodayStore::picturePath(const Goal &goal) const
{
    if (!goal.image || !isPlainFileName(*goal.image))
        return {};
    return QDir(visionFolder()).filePath(*goal.image);
}

void TodayStore::setGoalImage(const QString &id, const QString &from)
{
    Goal *goal = findGoal(id);
    if (!goal)
        return;
    const QString name = pictureName(id, from);
    // The copy comes before any change to the goal, so a failure here leaves its record pointing
    // at the earlier picture.
    if (!copyReplacing(from, QDir(visionFolder()).filePath(name)))
        return;
    // A new extension leaves the old file behind: going from "a1.png" to "a1.jpg" removes
    // "a1.png". With an equal name the copy has already replaced the file, and removing it would
    // delete the new picture.
    if (goal->image && *goal->image != name)
        removePicture(visionFolder(), goal->image);
    goal->image = name;
    Q_EMIT goalsChanged();
    save();
}

void TodayStore::toggleStep(const QString &id, int index)
{
    Goal *goal = findGoal(id);
    // The index check also rules out an empty step list, so the division below never has a zero
    // divisor.
    if (!goal || !goal->steps || index < 0 || index >= goal->steps->size())
        return;
    auto &steps = *goal->steps;
    steps[index].done = !steps[index].done;
    const auto done = std::count_if(steps.cbegin(), steps.cend(), [](const Step &step) { return step.done; });
    // Progress is the share of finished steps, replacing whatever was stored: 3 of 4 gives 0.75,
    // and 4 of 4 gives exactly 1, which earnGoalHit() looks for.
    goal->progress = double(done) / double(steps.size());
    // A copy, since a slot run by goalsChanged() may alter m_goals and leave the pointer dangling
    // before the goal is used again.
    const Goal changed = *goal;
    Q_EMIT goalsChanged();
    save();
    earnGoalHit(changed);
}

void TodayStore::setSteps(const QString &id, const QStringList &titles)
{
    Goal *goal = findGoal(id);
    if (!goal)
        return;
    QList<Step> steps;
    // Replaces the whole list, and each new step starts undone, even one whose title was there
    // before.
    for (const auto &title : titles)
        steps.append({title, false});
    goal->steps = steps;
    Q_EMIT goalsChanged();
    save();
}

// Fills the first blank task of today and leaves written ones alone; false means there was no
// blank one.
bool TodayStore::useStepToday(const QString &text)
{
    const auto tasks = today().tasks;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (Text::isSpaceBlank(tasks.at(i).text)) {
            setTask(int(i), text);
            return true;
        }
    }
    return false;
}

TodayStore::Material TodayStore::material(Period period) const
{
    const int count = TodayKinds::days(period);
    // The moment is read once, so all day keys count back from the same day even if midnight
    // passes during the loop.
    const QDateTime local = now().toLocalTime();
    Material material;
    // Summed wide: stored counts may be as large as an int holds.
    qint64 redirects = 0;
    // Runs from the oldest day to today. Each day adds exactly one entry to zovoz, empty when
    // there is no record or check-in, so positions stay tied to dates for the grouping below.
    for (int back = count - 1; back >= 0; --back) {
        const auto found = m_days.constFind(dayKey(local.addDays(-back)));
        if (found == m_days.constEnd()) {
            material.zovoz.append(std::nullopt);
            continue;
        }
        material.zovoz.append(found->checkin ? std::optional<int>(score(*found->checkin)) : std::nullopt);
        for (const auto &task : found->tasks) {
            if (task.done && !task.text.isEmpty())
                material.wins.append(task.text);
        }
        for (const auto &line : found->gratitude) {
            if (!line.isEmpty())
                material.appreciations.append(line);
        }
        redirects += found->redirectsChosen;
    }
    material.redirects =
        int(std::clamp<qint64>(redirects, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));

    // Averages runs of `size` days, counted from the oldest, so the newest run may be short. Empty
    // days are left out of the divisor: 50, none, 71 gives 121 / 2 = 60 in whole numbers. A run
    // without any score stays empty rather than becoming 0.
    auto grouped = [](const QList<std::optional<int>> &values, int size) {
        QList<std::optional<int>> averages;
        for (qsizetype start = 0; start < values.size(); start += size) {
            int sum = 0;
            int present = 0;
            for (qsizetype i = start; i < std::min(values.size(), start + size); ++i) {
                if (values.at(i)) {
                    sum += *values.at(i);
                    ++present;
                }
            }
            averages.append(present > 0 ? std::optional<int>(sum / present) : std::nullopt);
        }
        return averages;
    };
    if (period == Period::Month)
        material.zovoz = grouped(material.zovoz, 7);
    else if (period == Period::Year) {
        const auto averages = grouped(material.zovoz, 30);
        // Keeps the newest 12 averages: 365 days would make 13 groups, the last of 5 days, and the
        // oldest group would be dropped.
        material.zovoz = averages.mid(std::max<qsizetype>(0, averages.size() - 12));
    }

    // The lists were filled oldest first, so cutting from the front keeps the latest 40: with 45
    // wins the first 5 go.
    if (material.wins.size() > 40)
        material.wins = material.wins.mid(material.wins.size() - 40);
    if (material.appreciations.size() > 40)
        material.appreciations = material.appreciations.mid(material.appreciations.size() - 40);
    return material;
}

std::optional<TodayStore::WeekReview> TodayStore::review(Period period) const
{
    // Looks only under the key of the current moment, so a review stored under another key is not
    // returned.
    const auto found = m_reviews.constFind(periodKey(period, now()));
    if (found == m_reviews.constEnd())
        return std::nullopt;
    return *found;
}

void TodayStore::setReview(const QString &periodKey, const WeekReview &review)
{
    // A review already stored under this key is replaced.
    m_reviews.insert(periodKey, review);
    Q_EMIT reviewsChanged();
}
