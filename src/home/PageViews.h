#pragma once

#include "Page.h"
#include "PageView.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

// The views of the pages that subsystems draw, by page, each with its one view model. The composition root adds
// each page's view with the view model it is built with; the root view shows that view, and a quiet placeholder for
// a page with none. The sheets the home window shows over its pages come the same way.
class PageViews : public QObject
{
    Q_OBJECT

public:
    // The name under which every view here receives its view model.
    static inline const QString viewModelProperty = QStringLiteral("viewModel");

    explicit PageViews(QObject *parent = nullptr);

    // Adds or replaces the view of page, built with viewModel. A view and a view model of different types, or a
    // view without its view model, do not build.
    template <class ViewModel> void add(Page::Id page, const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_views.insert(int(page), {view.source, &viewModel});
    }

    // The pages that have a view, in page order.
    Q_INVOKABLE QVariantList viewPages() const;

    // The address of page's view; empty for a page that has none.
    Q_INVOKABLE QUrl source(int page) const;
    // The view model page's view is built with, as its required property; empty for a page that has none.
    Q_INVOKABLE QVariantMap properties(int page) const;

    // The plan picker's view, shown as a sheet over the window while the model asks for the plans.
    template <class ViewModel> void setPlans(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_plans = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl plansSource() const { return m_plans.source; }
    Q_INVOKABLE QVariantMap plansProperties() const { return m_plans.properties(); }

    // The sidebar's gems, loaded by each sidebar with `chip` and `bare` of its own.
    template <class ViewModel> void setGems(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_gems = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl gemsSource() const { return m_gems.source; }
    Q_INVOKABLE QVariantMap gemsProperties() const { return m_gems.properties(); }

    // The level badge, loaded by each sidebar's header with `compact` of its own.
    template <class ViewModel> void setLevelBadge(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_levelBadge = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl levelBadgeSource() const { return m_levelBadge.source; }
    Q_INVOKABLE QVariantMap levelBadgeProperties() const { return m_levelBadge.properties(); }

    // The talk bar, placed by the root view under every page that does not fill the column.
    template <class ViewModel> void setTalkBar(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_talkBar = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl talkBarSource() const { return m_talkBar.source; }
    Q_INVOKABLE QVariantMap talkBarProperties() const { return m_talkBar.properties(); }

    // The day's plan bar, placed by the root view above every page, at the end of the space's tabs.
    template <class ViewModel> void setPlanBar(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_planBar = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl planBarSource() const { return m_planBar.source; }
    Q_INVOKABLE QVariantMap planBarProperties() const { return m_planBar.properties(); }

    // The detail of a stat inside its sheet, built with its view model and the stat's `kind` and `range`; the sheet
    // shows a quiet line without one.
    template <class ViewModel> void setStatDetail(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_statDetail = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl statDetailSource() const { return m_statDetail.source; }
    Q_INVOKABLE QVariantMap statDetailProperties() const { return m_statDetail.properties(); }

    // The body of the rank sheet, under its title; the sheet shows a quiet line without one.
    template <class ViewModel> void setRankSheet(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_rankSheet = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl rankSheetSource() const { return m_rankSheet.source; }
    Q_INVOKABLE QVariantMap rankSheetProperties() const { return m_rankSheet.properties(); }

    // The figure chooser, shown as a sheet when the sidebar's companion is clicked; the sheet sizes itself by its
    // view model.
    template <class ViewModel> void setFigurePicker(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_figurePicker = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl figurePickerSource() const { return m_figurePicker.source; }
    Q_INVOKABLE QVariantMap figurePickerProperties() const { return m_figurePicker.properties(); }

    // The first-run flow, shown by the root view in place of the whole shell until the model is onboarded.
    template <class ViewModel> void setOnboarding(const PageView<ViewModel> &view, ViewModel &viewModel)
    {
        m_onboarding = {view.source, &viewModel};
    }
    Q_INVOKABLE QUrl onboardingSource() const { return m_onboarding.source; }
    Q_INVOKABLE QVariantMap onboardingProperties() const { return m_onboarding.properties(); }

private:
    struct View
    {
        QUrl source;
        QPointer<QObject> viewModel;

        // The view's one required property; none without a view model.
        QVariantMap properties() const;
    };

    QHash<int, View> m_views;
    View m_plans;
    View m_gems;
    View m_levelBadge;
    View m_talkBar;
    View m_planBar;
    View m_statDetail;
    View m_rankSheet;
    View m_figurePicker;
    View m_onboarding;
};
