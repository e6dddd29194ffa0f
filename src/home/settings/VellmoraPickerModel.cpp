/*
 * Pages through one half of the figure catalogue and makes the shown figure the companion on
 * request. The state is a half, a place in it and the direction of the last step; shownId() turns
 * the first two into an id, from which the texts, the picture and the choice follow. appear() and
 * setSacred() look the place up from the stored figure, while step() moves it without storing
 * anything. A change of the stored figure or of the sign-in only refreshes what is read and leaves
 * the place alone.
 */
#include "VellmoraPickerModel.h"

#include "AppModel.h"
#include "Language.h"
#include "SpeechOutput.h"
#include "Vellmoras.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the catalogue's order, so a place in a half is an index into this list.
QList<Vellmoras::Guide> pickerHalf(bool sacred)
{
    QList<Vellmoras::Guide> list;
    for (const Vellmoras::Guide &guide : Vellmoras::all()) {
        if (guide.sacred == sacred)
            list.append(guide);
    }
    return list;
}

} // namespace

VellmoraPickerModel::VellmoraPickerModel(AppModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(&m_model, &AppModel::guideChanged, this, &VellmoraPickerModel::changed);
    connect(&m_model, &AppModel::signedInChanged, this, &VellmoraPickerModel::changed);
    appear();
}

int VellmoraPickerModel::placeOfStored() const
{
    const QList<Vellmoras::Guide> list = pickerHalf(m_sacred);
    const QString stored = m_model.guide();
    const auto found =
        std::find_if(list.cbegin(), list.cend(), [&](const Vellmoras::Guide &g) { return g.id == stored; });
    return found == list.cend() ? 0 : int(found - list.cbegin());
}

void VellmoraPickerModel::appear()
{
    // The half must be set before placeOfStored(), which searches only the current half. An id
    // found in neither half gives place 0.
    m_sacred = Vellmoras::guide(m_model.guide()).sacred;
    m_index = placeOfStored();
    m_forward = true;
    Q_EMIT changed();
}

QVariantList VellmoraPickerModel::halves() const
{
    return {QVariantMap{{QStringLiteral("value"), false}, {QStringLiteral("label"), ::tr("Vellmoras")}},
            QVariantMap{{QStringLiteral("value"), true}, {QStringLiteral("label"), ::tr("Sacred")}}};
}

void VellmoraPickerModel::setSacred(bool sacred)
{
    if (m_sacred == sacred)
        return;
    m_sacred = sacred;
    m_index = placeOfStored();
    Q_EMIT changed();
}

int VellmoraPickerModel::count() const
{
    return int(pickerHalf(m_sacred).size());
}

int VellmoraPickerModel::index() const
{
    // The inner max keeps the upper bound at 0 for an empty half, as clamp needs bounds in order.
    return std::clamp(m_index, 0, std::max(0, count() - 1));
}

void VellmoraPickerModel::step(int delta)
{
    const int n = count();
    if (n == 0)
        return;
    m_forward = delta >= 0;
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: with 5 figures, one step back from 0 gives -1, then 4.
    m_index = ((index() + delta) % n + n) % n;
    Q_EMIT changed();
}

QString VellmoraPickerModel::shownId() const
{
    const QList<Vellmoras::Guide> list = pickerHalf(m_sacred);
    return list.isEmpty() ? QString() : list.at(index()).id;
}

QString VellmoraPickerModel::name() const
{
    return ::tr(Vellmoras::guide(shownId()).name);
}

QString VellmoraPickerModel::line() const
{
    const Vellmoras::Guide &guide = Vellmoras::guide(shownId());
    return ::tr(guide.kind) + QStringLiteral(" · ") + ::tr(guide.note);
}

QString VellmoraPickerModel::position() const
{
    return ::trf("%lld of %lld", qint64(index() + 1), qint64(count()));
}

QUrl VellmoraPickerModel::picture() const
{
    return QUrl(QStringLiteral("qrc") + Vellmoras::picturePath(shownId(), true));
}

bool VellmoraPickerModel::chosen() const
{
    return shownId() == m_model.guide();
}

QString VellmoraPickerModel::chooseText() const
{
    return chosen() ? ::trf("%@ walks with you", name()) : ::trf("Walk with %@", name());
}

void VellmoraPickerModel::choose()
{
    // Choosing the companion again writes nothing.
    if (!chosen())
        m_model.setGuide(shownId());
}

bool VellmoraPickerModel::hearEnabled() const
{
    return m_model.signedIn();
}

void VellmoraPickerModel::hear()
{
    if (!hearEnabled())
        return;
    // In the voice in force, not the shown figure's.
    m_model.speechOutput().speak(::trf("Hi, I'm %@. I'm here whenever you need me.", Vellmoras::guide(shownId()).name));
}

double VellmoraPickerModel::portraitSide(double screenHeight, double textFactor) const
{
    // 270 × 1.15 is 310.5, which binary floating point holds a hair below: the nudge rounds it up as written.
    const double textRoom = std::round(270 * textFactor + 1e-9);
    // At factor 1.15 the text takes 311, so a screen 700 high leaves 700 - 72 - 311 = 317; one 900
    // high would leave 517 and is held to 360.
    return std::clamp(screenHeight - 72 - textRoom, 200.0, 360.0);
}

QSizeF VellmoraPickerModel::sheetSize(QSizeF host, QSizeF screen) const
{
    constexpr double margin = 48;
    if (host.isEmpty())
        host = QSizeF(1060, 720);
    // The screen's limit is applied last and so wins over the minimum: a 1060 wide window gives
    // 964, but a screen 700 wide cuts the sheet to 652, below 720.
    const double width = std::min(std::max(host.width() - 2 * margin, 720.0), screen.width() - 48);
    const double height = std::min(std::max(host.height() - 2 * margin, 560.0), screen.height() - 72);
    return {width, height};
}
