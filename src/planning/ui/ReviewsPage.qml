import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// The reviews page: the period switch over one review card. Every rule is the page model's.
Item {
    id: page
    objectName: "reviewsPage"

    required property ReviewsPageModel viewModel

    Component.onCompleted: page.viewModel.shown()

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        Column {
            x: 28
            width: scroller.availableWidth - 56
            topPadding: 24
            bottomPadding: 28
            spacing: 18

            PageHeader {
                width: parent.width
                eyebrow: QT_TRID_NOOP("Reviews")
                title: QT_TRID_NOOP("Look back, then zovoz")
                line: QT_TRID_NOOP("Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.")
            }
            GlassSegments {
                objectName: "reviewPeriod"
                width: Math.min(implicitWidth, 420)
                options: FieldLook.options(page.viewModel.periods)
                selection: page.viewModel.period
                onChosen: (value) => page.viewModel.period = value
            }
            ReviewCard {
                width: parent.width
                viewModel: page.viewModel
            }
        }
    }
}
