/*
 * Reads and writes the user's calendars through libecal, with every service call awaited as a
 * coroutine. Each operation that needs the service first gets the source registry; listing,
 * reading and saving then go through a client per calendar, and Private keeps both for later
 * calls. When reading, a range query returns stored components, which are expanded into one
 * CalendarEvent per occurrence through a C callback. Saving goes the other way and builds a
 * component with one alarm. All service calls share one cancellable, which the destructor cancels.
 */
#include "EdsCalendarBackend.h"

#include "GObjectRef.h"

#include <libecal/libecal.h>

#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <map>
#include <vector>

namespace {

// The bytes are copied, so the result outlives the object that lent the pointer.
QString text(const gchar *value)
{
    return value ? QString::fromUtf8(value) : QString();
}

// Takes over a GError and gives its message.
QString errorText(GError *error, const char *fallback)
{
    // Copied before the error is freed below; the fallback serves both a missing error and one
    // without a message.
    const QString message = error && error->message ? QString::fromUtf8(error->message) : QString::fromUtf8(fallback);
    // This clears only the local pointer: the caller's copy now points at freed memory and must
    // not be used again.
    g_clear_error(&error);
    return message;
}

// Only libical's own zones: looking a zone up in the calendar would be a call to the service.
ICalTimezone *builtInZone(const gchar *tzid, gpointer, GCancellable *, GError **)
{
    if (!tzid || !*tzid)
        return nullptr;
    // Identifiers the TZID lookup does not know are tried as location names, such as
    // Europe/Berlin.
    if (ICalTimezone *zone = i_cal_timezone_get_builtin_timezone_from_tzid(tzid))
        return zone;
    return i_cal_timezone_get_builtin_timezone(tzid);
}

// Gives an invalid QDateTime for a missing, null or impossible time; callers test isValid()
// instead of checking beforehand.
QDateTime toQt(const ICalTime *time)
{
    if (!time || i_cal_time_is_null_time(time) || !i_cal_time_is_valid_time(time))
        return QDateTime();
    gint year = 0, month = 0, day = 0;
    i_cal_time_get_date(time, &year, &month, &day);
    // A date without a time becomes local midnight of that same date. Going through a time zone
    // could move it to the neighbouring day.
    if (i_cal_time_is_date(time))
        return QDateTime(QDate(year, month, day), QTime(0, 0));
    // A time with a zone is turned into an instant: 09:00 in a zone two hours ahead of UTC becomes
    // the moment 07:00 UTC, which Qt then shows in local time.
    ICalTimezone *zone = i_cal_time_is_utc(time) ? i_cal_timezone_get_utc_timezone() : i_cal_time_get_timezone(time);
    if (zone)
        return QDateTime::fromSecsSinceEpoch(qint64(i_cal_time_as_timet_with_zone(time, zone)));
    // A floating time is a wall-clock time wherever the user is.
    gint hour = 0, minute = 0, second = 0;
    i_cal_time_get_time(time, &hour, &minute, &second);
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The result is a timed value in UTC, never a date, and fractions of a second are dropped.
GObjectRef<ICalTime> toICal(const QDateTime &moment)
{
    return GObjectRef<ICalTime>(i_cal_time_new_from_timet_with_zone(time_t(moment.toSecsSinceEpoch()), FALSE,
                                                                    i_cal_timezone_get_utc_timezone()));
}

// Transparency is looked at before status, so a tentative event that does not block time counts as
// free. Without a TRANSP property the status alone decides.
CalendarEvent::Availability availability(ICalComponent *component)
{
    GObjectRef<ICalProperty> transp(i_cal_component_get_first_property(component, I_CAL_TRANSP_PROPERTY));
    if (transp) {
        const ICalPropertyTransp value = i_cal_property_get_transp(transp.get());
        if (value == I_CAL_TRANSP_TRANSPARENT || value == I_CAL_TRANSP_TRANSPARENTNOCONFLICT)
            return CalendarEvent::Availability::Free;
    }
    if (i_cal_component_get_status(component) == I_CAL_STATUS_TENTATIVE)
        return CalendarEvent::Availability::Tentative;
    return CalendarEvent::Availability::Busy;
}

// The first alarm's trigger as seconds before the start, when it is one relative to the start.
std::optional<int> alarmBefore(ICalComponent *component)
{
    GObjectRef<ICalComponent> alarm(i_cal_component_get_first_component(component, I_CAL_VALARM_COMPONENT));
    if (!alarm)
        return std::nullopt;
    GObjectRef<ICalProperty> property(i_cal_component_get_first_property(alarm.get(), I_CAL_TRIGGER_PROPERTY));
    if (!property)
        return std::nullopt;
    GObjectRef<ICalTrigger> trigger(i_cal_property_get_trigger(property.get()));
    if (!trigger)
        return std::nullopt;
    GObjectRef<ICalDuration> duration(i_cal_trigger_get_duration(trigger.get()));
    if (!duration || i_cal_duration_is_null_duration(duration.get()))
        return std::nullopt;
    // A trigger is negative when it comes before the start, so -900 (15 minutes before) gives 900.
    // An alarm after the start gives a negative result. save() applies the opposite sign change.
    return -i_cal_duration_as_int(duration.get());
}

// Carries read()'s data through the callback's untyped pointer. Both members are borrowed; a null
// detached means that no occurrence is to be skipped.
struct Expansion
{
    QList<CalendarEvent> *events;
    const QSet<qint64> *detached; // start times of the master's occurrences that are stored on their own
};

// Called once for each occurrence during the expansion. Returning TRUE asks for the next one, so
// skipped occurrences return it too; FALSE would end the expansion early.
gboolean addInstance(ICalComponent *component, ICalTime *start, ICalTime *end, gpointer data, GCancellable *, GError **)
{
    const auto *expansion = static_cast<Expansion *>(data);
    CalendarEvent event;
    event.start = toQt(start);
    event.end = toQt(end);
    if (!event.start.isValid())
        return TRUE;
    // Compared as seconds since the epoch, so the zones in which the two times were written do not
    // matter.
    if (expansion->detached && expansion->detached->contains(event.start.toSecsSinceEpoch()))
        return TRUE;
    // A missing or reversed end gives an event of zero length, so the end is never before the
    // start.
    if (!event.end.isValid() || event.end < event.start)
        event.end = event.start;
    // Asked of the libical value, because the converted QDateTime no longer tells a date from a
    // midnight.
    event.allDay = i_cal_time_is_date(start);
    event.title = text(i_cal_component_get_summary(component));
    event.notes = text(i_cal_component_get_description(component));
    event.availability = availability(component);
    event.alarmSecondsBefore = alarmBefore(component);
    expansion->events->append(event);
    return TRUE;
}

// The form that make-time in the query expects: 15:00 on 5 March 2024 at UTC+1 gives
// 20240305T140000Z.
QByteArray isoUtc(const QDateTime &moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

} // namespace

struct EdsCalendarBackend::Private
{
    GObjectRef<GCancellable> cancellable{g_cancellable_new()};
    GObjectRef<ESourceRegistry> registry;
    std::map<QString, GObjectRef<ECalClient>> clients; // by source UID, kept once connected

    // Made on first use. A failure leaves the member empty, so the next operation tries again. The
    // pointer returned is borrowed from this struct.
    QCoro::Task<ESourceRegistry *> sourceRegistry()
    {
        if (!registry) {
            GCancellable *cancel = cancellable.get();
            GObjectRef<GAsyncResult> result = co_await GAsyncCall(
                [cancel](GAsyncReadyCallback done, gpointer data) { e_source_registry_new(cancel, done, data); });
            GError *error = nullptr;
            GObjectRef<ESourceRegistry> made(e_source_registry_new_finish(result.get(), &error));
            g_clear_error(&error);
            // Another operation may have stored a registry while this one was suspended. The first
            // one stays, since pointers to it may be in use, and the second is dropped.
            if (!registry)
                registry = std::move(made);
        }
        co_return registry.get();
    }

    // Returns a borrowed client, or null when the calendar cannot be opened. Failures are not
    // stored, so a later call connects again.
    QCoro::Task<ECalClient *> client(ESource *source)
    {
        const QString uid = text(e_source_get_uid(source));
        if (const auto found = clients.find(uid); found != clients.end())
            co_return found->second.get();
        GCancellable *cancel = cancellable.get();
        GObjectRef<GAsyncResult> result =
            co_await GAsyncCall([cancel, source](GAsyncReadyCallback done, gpointer data) {
                e_cal_client_connect(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, 5, cancel, done, data);
            });
        GError *error = nullptr;
        GObjectRef<ECalClient> made(E_CAL_CLIENT(e_cal_client_connect_finish(result.get(), &error)));
        g_clear_error(&error);
        if (!made)
            co_return nullptr;
        // If two operations connected to the same calendar at once, the entry stored first is kept
        // and both get that client.
        const auto placed = clients.try_emplace(uid, std::move(made));
        co_return placed.first->second.get();
    }

    // The enabled calendars, each with a reference of its own.
    std::vector<GObjectRef<ESource>> calendars(ESourceRegistry *sources)
    {
        std::vector<GObjectRef<ESource>> list;
        GList *enabled = e_source_registry_list_enabled(sources, E_SOURCE_EXTENSION_CALENDAR);
        // The list's references move into the holders, so afterwards only the list's own nodes are
        // freed. Callers suspend between calendars, and these references keep the sources alive
        // meanwhile.
        for (GList *item = enabled; item; item = item->next)
            list.emplace_back(static_cast<ESource *>(item->data));
        g_list_free(enabled);
        return list;
    }

    // The occurrences of one calendar's events that overlap [from, to).
    QCoro::Task<> read(ECalClient *calendar, QDateTime from, QDateTime to, QList<CalendarEvent> *events)
    {
        const QByteArray query =
            "(occur-in-time-range? (make-time \"" + isoUtc(from) + "\") (make-time \"" + isoUtc(to) + "\"))";
        GCancellable *cancel = cancellable.get();
        // Points into query, which lives in the coroutine's frame and so stays valid while the
        // call is pending.
        const char *sexp = query.constData();
        GObjectRef<GAsyncResult> result =
            co_await GAsyncCall([cancel, calendar, sexp](GAsyncReadyCallback done, gpointer data) {
                e_cal_client_get_object_list_as_comps(calendar, sexp, cancel, done, data);
            });
        GSList *components = nullptr;
        GError *error = nullptr;
        // A calendar that fails to answer adds nothing; the events already gathered from others
        // stay.
        if (!e_cal_client_get_object_list_as_comps_finish(calendar, result.get(), &components, &error)) {
            g_clear_error(&error);
            co_return;
        }
        // Occurrences stored on their own replace the master's occurrence at the same start.
        QHash<QString, QSet<qint64>> detached;
        // A full pass before any expansion, because a detached occurrence may come later in the
        // list than its master. Components without a recurrence id give an invalid moment and are
        // passed over.
        for (GSList *item = components; item; item = item->next) {
            ICalComponent *component = e_cal_component_get_icalcomponent(E_CAL_COMPONENT(item->data));
            GObjectRef<ICalTime> recurrence(i_cal_component_get_recurrenceid(component));
            const QDateTime moment = toQt(recurrence.get());
            if (moment.isValid())
                detached[text(i_cal_component_get_uid(component))].insert(moment.toSecsSinceEpoch());
        }
        GObjectRef<ICalTime> start = toICal(from);
        GObjectRef<ICalTime> end = toICal(to);
        // The zone for times that name none; UTC stands in when libical does not know the system's
        // zone name.
        ICalTimezone *local = i_cal_timezone_get_builtin_timezone(QTimeZone::systemTimeZoneId().constData());
        for (GSList *item = components; item; item = item->next) {
            ICalComponent *component = e_cal_component_get_icalcomponent(E_CAL_COMPONENT(item->data));
            GObjectRef<ICalTime> recurrence(i_cal_component_get_recurrenceid(component));
            const bool isDetached = toQt(recurrence.get()).isValid();
            const QString uid = text(i_cal_component_get_uid(component));
            // Say a daily 09:00 event has one day moved to 11:00. That day's component has
            // recurrence id 09:00, so the master's 09:00 is skipped and the component adds 11:00
            // itself. A detached component gets no set: one that kept its 09:00 start would
            // otherwise remove itself.
            const QSet<qint64> *replaced = !isDetached && detached.contains(uid) ? &detached[uid] : nullptr;
            Expansion expansion{events, replaced};
            GError *expandError = nullptr;
            // Runs to its end without suspending, so the callback can use the local expansion.
            e_cal_recur_generate_instances_sync(component, start.get(), end.get(), addInstance, &expansion, builtInZone,
                                                nullptr, local ? local : i_cal_timezone_get_utc_timezone(), cancel,
                                                &expandError);
            // An error affects this component only; occurrences it had already added are kept.
            g_clear_error(&expandError);
        }
        // Frees the list and the components. The ICalComponent pointers used above are borrowed
        // from them, so this must come last.
        g_slist_free_full(components, g_object_unref);
    }
};

EdsCalendarBackend::EdsCalendarBackend(std::function<bool()> serviceFound)
    : m_serviceFound(std::move(serviceFound))
    , d(std::make_unique<Private>())
{}

EdsCalendarBackend::~EdsCalendarBackend()
{
    g_cancellable_cancel(d->cancellable.get());
}

bool EdsCalendarBackend::isAvailable() const
{
    return m_serviceFound();
}

QCoro::Task<QList<CalendarInfo>> EdsCalendarBackend::writableCalendars()
{
    QList<CalendarInfo> writable;
    ESourceRegistry *sources = co_await d->sourceRegistry();
    if (!sources)
        co_return writable;
    for (const GObjectRef<ESource> &source : d->calendars(sources)) {
        ECalClient *calendar = co_await d->client(source.get());
        // Whether a calendar is read-only is known only from its connected client. One that cannot
        // be opened is left out without failing the whole list.
        if (!calendar || e_client_is_readonly(E_CLIENT(calendar)))
            continue;
        CalendarInfo info{text(e_source_get_uid(source.get())), text(e_source_get_display_name(source.get())), {}};
        // The parent source gives the account's title, which stays empty when there is no parent
        // or the registry does not find it.
        if (const gchar *parent = e_source_get_parent(source.get())) {
            GObjectRef<ESource> account(e_source_registry_ref_source(sources, parent));
            if (account)
                info.sourceTitle = text(e_source_get_display_name(account.get()));
        }
        writable << info;
    }
    co_return writable;
}

QCoro::Task<std::optional<QString>> EdsCalendarBackend::defaultCalendar()
{
    ESourceRegistry *sources = co_await d->sourceRegistry();
    if (!sources)
        co_return std::nullopt;
    GObjectRef<ESource> chosen(e_source_registry_ref_default_calendar(sources));
    // A disabled default counts as none, in keeping with the other lists, which hold enabled
    // calendars only.
    if (!chosen || !e_source_get_enabled(chosen.get()))
        co_return std::nullopt;
    co_return text(e_source_get_uid(chosen.get()));
}

QCoro::Task<QList<CalendarEvent>> EdsCalendarBackend::events(QDateTime from, QDateTime to)
{
    QList<CalendarEvent> events;
    ESourceRegistry *sources = co_await d->sourceRegistry();
    // Also turns away an empty or reversed range, where from equals or follows to.
    if (!sources || !(from < to))
        co_return events;
    // Calendars are read one after another, so events come grouped by calendar and are not sorted
    // by time.
    for (const GObjectRef<ESource> &source : d->calendars(sources)) {
        if (ECalClient *calendar = co_await d->client(source.get()))
            co_await d->read(calendar, from, to, &events);
    }
    co_return events;
}

// An empty optional means success; otherwise the string is the reason for the failure.
QCoro::Task<std::optional<QString>> EdsCalendarBackend::save(NewCalendarEvent event)
{
    ESourceRegistry *sources = co_await d->sourceRegistry();
    if (!sources)
        co_return QStringLiteral("the calendar service did not answer.");
    GObjectRef<ESource> source(e_source_registry_ref_source(sources, event.calendarId.toUtf8().constData()));
    if (!source)
        co_return QStringLiteral("the calendar is gone.");
    ECalClient *calendar = co_await d->client(source.get());
    if (!calendar)
        co_return QStringLiteral("the calendar could not be opened.");

    GObjectRef<ICalComponent> component(i_cal_component_new_vevent());
    gchar *uid = e_util_generate_uid();
    i_cal_component_set_uid(component.get(), uid);
    // The component keeps its own copy of the identifier.
    g_free(uid);
    i_cal_component_set_summary(component.get(), event.title.toUtf8().constData());
    if (event.notes)
        i_cal_component_set_description(component.get(), event.notes->toUtf8().constData());
    GObjectRef<ICalTime> stamp(i_cal_time_new_current_with_zone(i_cal_timezone_get_utc_timezone()));
    i_cal_component_set_dtstamp(component.get(), stamp.get());
    i_cal_component_set_dtstart(component.get(), toICal(event.start).get());
    i_cal_component_set_dtend(component.get(), toICal(event.end).get());

    // A plain pointer, because take_component below hands the alarm over to the event, just as
    // take_property hands each property to the alarm.
    ICalComponent *alarm = i_cal_component_new_valarm();
    i_cal_component_take_property(alarm, i_cal_property_new_action(I_CAL_ACTION_DISPLAY));
    i_cal_component_take_property(alarm, i_cal_property_new_description(event.title.toUtf8().constData()));
    // Negated because a trigger before the start is negative: 600 becomes -600, ten minutes ahead.
    GObjectRef<ICalTrigger> trigger(i_cal_trigger_new_from_int(-event.alarmSecondsBefore));
    i_cal_component_take_property(alarm, i_cal_property_new_trigger(trigger.get()));
    i_cal_component_take_component(component.get(), alarm);

    GCancellable *cancel = d->cancellable.get();
    // The component's holder stays in the coroutine's frame, so this pointer is valid until the
    // call has finished.
    ICalComponent *written = component.get();
    GObjectRef<GAsyncResult> result =
        co_await GAsyncCall([cancel, calendar, written](GAsyncReadyCallback done, gpointer data) {
            e_cal_client_create_object(calendar, written, E_CAL_OPERATION_FLAG_NONE, cancel, done, data);
        });
    gchar *createdUid = nullptr;
    GError *error = nullptr;
    const bool created = e_cal_client_create_object_finish(calendar, result.get(), &createdUid, &error);
    g_free(createdUid);
    // errorText takes over the error and frees it.
    if (!created)
        co_return errorText(error, "the calendar refused the event.");
    co_return std::nullopt;
}
