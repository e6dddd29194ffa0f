#pragma once

#include "Page.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <utility>

// The views of the pages that subsystems draw, by page. The composition root adds each page's view with the
// objects it is built with; the root view shows that view, and a quiet placeholder for a page with none.
class PageViews : public QObject
{
    Q_OBJECT

public:
    struct View
    {
        QUrl source;
        QVariantMap properties; // the view's required properties, by name
    };

    explicit PageViews(QObject *parent = nullptr);

    // Adds or replaces the view of page.
    void add(Page::Id page, View view);

    // The pages that have a view, in page order.
    Q_INVOKABLE QVariantList viewPages() const;

    // The address of page's view; empty for a page that has none.
    Q_INVOKABLE QUrl source(int page) const;
    // The objects page's view is built with.
    Q_INVOKABLE QVariantMap properties(int page) const;

    // The plan picker's view, shown as a sheet over the window while the model asks for the plans.
    void setPlans(View view) { m_plans = std::move(view); }
    Q_INVOKABLE QUrl plansSource() const { return m_plans.source; }
    Q_INVOKABLE QVariantMap plansProperties() const { return m_plans.properties; }

    // The sidebar's gems, loaded by each sidebar with `chip` and `bare` of its own.
    void setGems(View view) { m_gems = std::move(view); }
    Q_INVOKABLE QUrl gemsSource() const { return m_gems.source; }
    Q_INVOKABLE QVariantMap gemsProperties() const { return m_gems.properties; }

    // The talk bar, placed by the root view under every page that does not fill the column.
    void setTalkBar(View view) { m_talkBar = std::move(view); }
    Q_INVOKABLE QUrl talkBarSource() const { return m_talkBar.source; }
    Q_INVOKABLE QVariantMap talkBarProperties() const { return m_talkBar.properties; }

    // The detail of a stat inside its sheet, built with its properties and the stat's `kind` and `range`; the sheet
    // shows a quiet line without one.
    void setStatDetail(View view) { m_statDetail = std::move(view); }
    Q_INVOKABLE QUrl statDetailSource() const { return m_statDetail.source; }
    Q_INVOKABLE QVariantMap statDetailProperties() const { return m_statDetail.properties; }

    // The body of the rank sheet, under its title; the sheet shows a quiet line without one.
    void setRankSheet(View view) { m_rankSheet = std::move(view); }
    Q_INVOKABLE QUrl rankSheetSource() const { return m_rankSheet.source; }
    Q_INVOKABLE QVariantMap rankSheetProperties() const { return m_rankSheet.properties; }

    // The figure chooser, built with its `picker`, shown as a sheet when the sidebar's companion is clicked.
    void setFigurePicker(View view) { m_figurePicker = std::move(view); }
    Q_INVOKABLE QUrl figurePickerSource() const { return m_figurePicker.source; }
    Q_INVOKABLE QVariantMap figurePickerProperties() const { return m_figurePicker.properties; }

private:
    QHash<int, View> m_views;
    View m_plans;
    View m_gems;
    View m_talkBar;
    View m_statDetail;
    View m_rankSheet;
    View m_figurePicker;
};
