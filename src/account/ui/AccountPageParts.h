#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AccountCardModel;
class AppModel;
class GemsModel;

Q_MOC_INCLUDE("AccountCardModel.h")
Q_MOC_INCLUDE("AppModel.h")
Q_MOC_INCLUDE("GemsModel.h")

// What the account page is built with, as its one view model: the central model (whether the gems card shows),
// the account card's rules and the gems card's.
class AccountPageParts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    Q_PROPERTY(AppModel *model READ model CONSTANT)
    Q_PROPERTY(AccountCardModel *account READ account CONSTANT)
    Q_PROPERTY(GemsModel *gems READ gems CONSTANT)

public:
    AccountPageParts(AppModel &model, AccountCardModel &account, GemsModel &gems, QObject *parent = nullptr)
        : QObject(parent)
        , m_model(model)
        , m_account(account)
        , m_gems(gems)
    {}

    AppModel *model() const { return &m_model; }
    AccountCardModel *account() const { return &m_account; }
    GemsModel *gems() const { return &m_gems; }

private:
    AppModel &m_model;
    AccountCardModel &m_account;
    GemsModel &m_gems;
};
