#pragma once

#include <QMetaType>
#include <QString>

// What a page's focus card (the design system's FocusCard) says: its eyebrow, headline and hint, translated, and the
// name of its symbol. Each page's card adds which kind of card it is.
struct FocusCardText
{
    Q_GADGET
    Q_PROPERTY(QString eyebrow MEMBER eyebrow)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString eyebrow;
    QString headline;
    QString hint;
    QString symbol;

    bool operator==(const FocusCardText &) const = default;
};
