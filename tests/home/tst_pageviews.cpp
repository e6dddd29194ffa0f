#include "PageViews.h"
#include "TestMain.h"

#include "QmlHarness.h"

#include <QTest>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A page's view model, and another type of one.
class ProbeModel : public QObject
{
    Q_OBJECT
};
class OtherModel : public QObject
{
    Q_OBJECT
};

// Whether PageViews::add takes these arguments.
template <class... Arguments>
concept Adds = requires(PageViews &views, Arguments &&...arguments) {
    views.add(std::forward<Arguments>(arguments)...);
};

// A page is registered with its view and the one view model of the type its view declares, and in no other way.
static_assert(Adds<Page::Id, PageView<ProbeModel>, ProbeModel &>);
static_assert(!Adds<Page::Id, PageView<ProbeModel>>, "a page without a view model");
static_assert(!Adds<Page::Id, PageView<ProbeModel>, OtherModel &>, "a view model of another type than the view's");
static_assert(!Adds<Page::Id, PageView<ProbeModel>, QObject &>, "an untyped view model");
static_assert(!Adds<Page::Id, QUrl, ProbeModel &>, "a bare address");
static_assert(!Adds<Page::Id, PageView<ProbeModel>, QVariantMap>, "objects by property name");

} // namespace

class TestPageViews : public QObject
{
    Q_OBJECT

    static QVariantMap handed(QObject *viewModel) { return {{u"viewModel"_s, QVariant::fromValue(viewModel)}}; }

private Q_SLOTS:
    // Each page's view gets its one view model, under the one name every view declares.
    void aPageGetsItsViewAndViewModel()
    {
        ProbeModel guard;
        ProbeModel ask;
        PageViews views;
        views.add(Page::Id::GuardPage, PageView<ProbeModel>{QUrl(u"qrc:/guard.qml"_s)}, guard);
        views.add(Page::Id::Ask, PageView<ProbeModel>{QUrl(u"qrc:/ask.qml"_s)}, ask);

        QCOMPARE(views.viewPages(), (QVariantList{int(Page::Id::GuardPage), int(Page::Id::Ask)}));
        QCOMPARE(views.source(int(Page::Id::GuardPage)), QUrl(u"qrc:/guard.qml"_s));
        QCOMPARE(views.properties(int(Page::Id::GuardPage)), handed(&guard));
        QCOMPARE(views.properties(int(Page::Id::Ask)), handed(&ask));
        QCOMPARE(PageViews::viewModelProperty, u"viewModel"_s);
    }

    // The pages in page order, whatever order they were added in; adding a page again replaces its view.
    void pagesInPageOrder()
    {
        ProbeModel first;
        ProbeModel second;
        PageViews views;
        views.add(Page::Id::Settings, PageView<ProbeModel>{QUrl(u"qrc:/settings.qml"_s)}, first);
        views.add(Page::Id::Chat, PageView<ProbeModel>{QUrl(u"qrc:/chat.qml"_s)}, first);
        views.add(Page::Id::Settings, PageView<ProbeModel>{QUrl(u"qrc:/settings2.qml"_s)}, second);

        QCOMPARE(views.viewPages(), (QVariantList{int(Page::Id::Chat), int(Page::Id::Settings)}));
        QCOMPARE(views.source(int(Page::Id::Settings)), QUrl(u"qrc:/settings2.qml"_s));
        QCOMPARE(views.properties(int(Page::Id::Settings)), handed(&second));
    }

    // A page without a view has no address and nothing to be built with, so the root view shows its placeholder;
    // a view model that is gone is not handed on.
    void pagesWithoutAView()
    {
        PageViews views;
        QCOMPARE(views.source(int(Page::Id::Journal)), QUrl());
        QCOMPARE(views.properties(int(Page::Id::Journal)), QVariantMap());
        QCOMPARE(views.plansProperties(), QVariantMap());

        auto gone = std::make_unique<ProbeModel>();
        views.add(Page::Id::Journal, PageView<ProbeModel>{QUrl(u"qrc:/journal.qml"_s)}, *gone);
        gone.reset();
        QCOMPARE(views.properties(int(Page::Id::Journal)), QVariantMap());
    }

    // The sheets come the same way as the pages: their view and its view model.
    void sheetsGetTheirViewModel()
    {
        ProbeModel plans;
        ProbeModel figures;
        PageViews views;
        views.setPlans(PageView<ProbeModel>{QUrl(u"qrc:/plans.qml"_s)}, plans);
        views.setFigurePicker(PageView<ProbeModel>{QUrl(u"qrc:/figures.qml"_s)}, figures);
        QCOMPARE(views.plansSource(), QUrl(u"qrc:/plans.qml"_s));
        QCOMPARE(views.plansProperties(), handed(&plans));
        QCOMPARE(views.figurePickerProperties(), handed(&figures));
    }

    // A view built with what the registry hands it gets its view model; one that does not declare it does not build
    // quietly.
    void aViewDeclaresItsViewModel_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<bool>("built");
        QTest::newRow("declared") << QByteArray("required property QtObject viewModel") << true;
        QTest::newRow("another name") << QByteArray("required property QtObject guard") << false;
    }
    void aViewDeclaresItsViewModel()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(bool, built);
        ProbeModel model;
        PageViews views;
        views.add(Page::Id::GuardPage, PageView<ProbeModel>{QUrl(u"qrc:/guard.qml"_s)}, model);

        QmlHarness harness;
        QObject *view = harness.loadText("import QtQuick\nItem { " + declaration + " }\n",
                                         views.properties(int(Page::Id::GuardPage)));
        QCOMPARE(view != nullptr && harness.warnings().isEmpty(), built);
        if (built)
            QCOMPARE(view->property("viewModel").value<QObject *>(), &model);
    }
};

VQ_TEST_MAIN(TestPageViews)
#include "tst_pageviews.moc"
