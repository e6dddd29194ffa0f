#pragma once

#include <QMetaType>

// The prices and allowances of both editions as the server currently offers them.
struct MacPlanCatalog
{
    Q_GADGET
    Q_PROPERTY(int vantorDollars MEMBER vantorDollars)
    Q_PROPERTY(int zephraDollars MEMBER zephraDollars)
    Q_PROPERTY(int vantorTalk MEMBER vantorTalk)
    Q_PROPERTY(int vantorChats MEMBER vantorChats)
    Q_PROPERTY(int vantorDeep MEMBER vantorDeep)
    Q_PROPERTY(int zephraDeep MEMBER zephraDeep)
    Q_PROPERTY(int freeQuibras MEMBER freeQuibras)
    Q_PROPERTY(int freeRudizOv MEMBER freeRudizOv)

public:
    int vantorDollars = 0; // monthly price of the middle edition, whole dollars
    int zephraDollars = 0; // monthly price of the top edition, whole dollars
    int vantorTalk = 0;    // screen looks and Rudiz Ov reads a month, middle edition
    int vantorChats = 0;   // companion chats a month, middle edition
    int vantorDeep = 0;    // AI pictures a month, middle edition
    int zephraDeep = 0;    // AI pictures a month, top edition
    int freeQuibras = 0;   // free screen looks a day without a plan
    int freeRudizOv = 0;   // free Rudiz Ov reads a day without a plan

    bool operator==(const MacPlanCatalog &other) const = default;
};
