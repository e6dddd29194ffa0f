#pragma once

#include "ValuesPickerModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class TodayStore;
class YouStore;

// The values page: the title naming the chosen values, one medallion per value over the day store's intentions,
// and the picker.
class ValuesPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString title READ title NOTIFY valuesChanged)
    // value, label, fill (0...1), days, caption, tooltip and gold (the name drawn in gold) of each chosen value.
    Q_PROPERTY(QVariantList medallions READ medallions NOTIFY medallionsChanged)
    Q_PROPERTY(ValuesPickerModel *picker READ picker CONSTANT)

public:
    struct Services
    {
        YouStore &you;
        const TodayStore &today;
        const Clock &clock;
    };

    explicit ValuesPageModel(Services services, QObject *parent = nullptr);

    QString title() const;
    QVariantList medallions() const;
    ValuesPickerModel *picker() { return &m_picker; }

    // The medallion's caption for a number of days served in the window, and its tooltip.
    static QString caption(int days);
    static QString tooltip(const QString &value);

Q_SIGNALS:
    void valuesChanged();
    void medallionsChanged();

private:
    YouStore &m_you;
    const TodayStore &m_today;
    const Clock &m_clock;
    ValuesPickerModel m_picker;
};
