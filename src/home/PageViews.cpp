/*
 * Looks up page views by number; a page without one gets a default entry, hence an empty address
 * and no properties.
 */
#include "PageViews.h"

PageViews::PageViews(QObject *parent)
    : QObject(parent)
{}

QVariantList PageViews::viewPages() const
{
    QVariantList pages;
    for (const Page::Id page : Page::all()) {
        if (m_views.contains(int(page)))
            pages.append(int(page));
    }
    return pages;
}

QUrl PageViews::source(int page) const
{
    return m_views.value(page).source;
}

QVariantMap PageViews::properties(int page) const
{
    return m_views.value(page).properties();
}

// The QPointer turns null once the view model is destroyed, which also gives an empty map.
QVariantMap PageViews::View::properties() const
{
    if (!viewModel)
        return {};
    return {{viewModelProperty, QVariant::fromValue(viewModel.data())}};
}
