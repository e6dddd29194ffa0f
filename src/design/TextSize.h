#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Defaults;
class QQmlEngine;
class QJSEngine;

// The user's text size: one factor that multiplies every font size. Stored as the raw text under
// "textSize"; a missing key or any other text means standard. The factor is taken from the stored
// size at first use and afterwards changed only by choose(), which sets it before storing the new
// size, so the views rebuilt by the stored change already see the new factor.
class TextSize : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Size current READ current NOTIFY storedChanged)
    Q_PROPERTY(QString stored READ stored NOTIFY storedChanged)
    Q_PROPERTY(bool changedInSettings READ changedInSettings WRITE setChangedInSettings NOTIFY changedInSettingsChanged)
    Q_PROPERTY(QVariantList all READ all CONSTANT)

public:
    enum Size { Standard, Large, Larger };
    Q_ENUM(Size)

    static inline const QString key = QStringLiteral("textSize");

    explicit TextSize(Defaults &defaults, QObject *parent = nullptr);
    ~TextSize() override;

    static std::optional<Size> fromRawValue(const QString &raw);
    static QString rawValue(Size size);
    static double factorOf(Size size);
    Q_INVOKABLE static QString label(TextSize::Size size);

    // The stored size, read from the settings at each call.
    Size current() const;
    // The stored text that views follow ("standard" when nothing is stored).
    QString stored() const;
    // The factor in force; set from the stored size at the first call.
    double factor();
    Q_INVOKABLE void choose(TextSize::Size size);

    bool changedInSettings() const { return m_changedInSettings; }
    void setChangedInSettings(bool changed);

    QVariantList all() const { return {Standard, Large, Larger}; }

    static TextSize *shared();
    static void setShared(TextSize *textSize);
    static TextSize *create(QQmlEngine *engine, QJSEngine *scriptEngine);

Q_SIGNALS:
    void storedChanged();
    void changedInSettingsChanged();

private:
    Defaults &m_defaults;
    std::optional<double> m_factor;
    bool m_changedInSettings = false;
};
