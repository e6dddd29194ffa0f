#include "PageViews.h"

PageViews::PageViews(QObject *parent)
    : QObject(parent)
{}

void PageViews::add(Page::Id page, View view)
{
    m_views.insert(int(page), std::move(view));
}

QUrl PageViews::source(int page) const
{
    return m_views.value(page).source;
}

QVariantMap PageViews::properties(int page) const
{
    return m_views.value(page).properties;
}
