#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QImage;

// One system symbol drawn in a single colour, like a template image: the icon's strokes take
// `color` (its alpha included). A name that is not in the catalogue draws the fallback icon.
class Symbol : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool known READ known NOTIFY nameChanged)

public:
    explicit Symbol(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    qreal size() const { return m_size; }
    void setSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool known() const;

    void paint(QPainter *painter) override;

    // The icon of a name tinted with a colour, into a square image of the given pixel size.
    static QImage render(const QString &name, const QColor &color, int pixels);

Q_SIGNALS:
    void nameChanged();
    void sizeChanged();
    void colorChanged();

private:
    QString m_name;
    qreal m_size = 16;
    QColor m_color = Qt::black;
};
