#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// When the "+n" beside the sidebar's essence total shows: on each rise of the total, with the size of the rise;
// never for the first total it is given, nor for a fall or the same total again. One per label, made by its view.
class EssenceGainRule : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged)
    Q_PROPERTY(int gain READ gain NOTIFY rose)

public:
    using QObject::QObject;

    int total() const { return m_total.value_or(0); }
    void setTotal(int total);
    // The last rise; 0 before the first.
    int gain() const { return m_gain; }

Q_SIGNALS:
    void totalChanged();
    // The total rose by gain(); the label floats up and fades.
    void rose();

private:
    std::optional<int> m_total;
    int m_gain = 0;
};
