#pragma once

#include <QList>
#include <QString>

#include <optional>

// A faith tradition with the guards its followers commonly keep and, for some, a weekly day of rest.
struct FaithGuard
{
    // One suggested guard: the block category it switches on and where the tradition teaches it.
    struct Item
    {
        QString category;
        QString why;
        bool operator==(const Item &other) const = default;
    };
    struct RestDay
    {
        QString title;
        double hours = 0;
        QString note;
        bool operator==(const RestDay &other) const = default;
    };

    QString id;
    QString tradition;
    QString symbol; // the tradition's sign as text
    QString intro;
    QList<Item> items;
    std::optional<RestDay> restDay;

    bool operator==(const FaithGuard &other) const = default;

    // The six traditions, in display order.
    static const QList<FaithGuard> &all();
};
