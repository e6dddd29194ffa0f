import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today
import VellmoraQuibra.Insights
import VellmoraQuibra.Library

// The card of one Today widget, chosen by its id, with the model the page was built with. The journal shows the
// morning card until 17:00 and the evening card from then (the page model's journal card turns with the hour).
// Each card starts from its first state when it comes on screen.
Item {
    id: root
    objectName: "todayCard-" + root.widget

    required property TodayPageParts parts
    required property string widget

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    // One entry per widget.
    readonly property var cards: ({
        "tasks": tasksCard,
        "alive": aliveCard,
        "appreciate": gratitudeCard,
        "journal": journalCard,
        "zovoz": zovozCard,
        "authenticity": authenticityCard,
        "inner": innerCard,
        "essence": essenceCard,
        "momentum": momentumCard,
        "prayer": prayerCard,
        "nextStep": nextStepCard,
        "slipping": slippingCard
    })

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.cards[root.widget] ?? null
    }

    Component {
        id: nextStepCard
        NextStepCard {
            viewModel: root.parts.nextStep
        }
    }
    Component {
        id: tasksCard
        TasksCard {
            viewModel: root.parts.tasks
        }
    }
    Component {
        id: aliveCard
        AliveCard {
            viewModel: root.parts.alive
        }
    }
    Component {
        id: gratitudeCard
        GratitudeCard {
            viewModel: root.parts.gratitude
        }
    }
    Component {
        id: zovozCard
        ZovozCard {
            viewModel: root.parts.zovoz
        }
    }
    Component {
        id: journalCard
        Loader {
            active: root.parts.page.journalCard !== null
            sourceComponent: JournalCard {
                viewModel: root.parts.page.journalCard
            }
        }
    }
    Component {
        id: authenticityCard
        AuthenticityCard {
            viewModel: root.parts.authenticity
        }
    }
    Component {
        id: innerCard
        SpaneCard {
            viewModel: root.parts.inner
        }
    }
    Component {
        id: essenceCard
        EssenceCard {
            viewModel: root.parts.essence
        }
    }
    Component {
        id: slippingCard
        SlippingCard {
            viewModel: root.parts.slipping
        }
    }
    Component {
        id: momentumCard
        MomentumCard {
            viewModel: root.parts.momentum
        }
    }
    Component {
        id: prayerCard
        TodayPrayerCard {
            viewModel: root.parts.prayer
            Component.onCompleted: root.parts.prayer.reset()
        }
    }
}
