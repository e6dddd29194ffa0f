#include "X11GlobalKeys.h"

#include "UnavailableGlobalKeys.h"

#include <QHash>
#include <QList>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
// xkb.h names a structure member "explicit"; keep the C++ keyword out of its way.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <cstdlib>

namespace {

// Looked up in the modifier mapping to learn which bit NumLock, Alt and Super set on this
// keyboard.
constexpr xcb_keysym_t keysymNumLock = 0xff7f;
constexpr xcb_keysym_t keysymAltL = 0xffe9;
constexpr xcb_keysym_t keysymSuperL = 0xffeb;

QString waylandReason()
{
    // Translated where it is shown.
    return QString::fromUtf8(QT_TRID_NOOP("Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 "
                                          "session; they are unavailable under Wayland."));
}

QString noDisplayReason()
{
    return QStringLiteral("Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 display, "
                          "and none could be reached.");
}

// The X keysym of a Qt key: printable ASCII is shared (letters in lower case), the rest from a short table.
xcb_keysym_t keysymFor(Qt::Key key)
{
    const int code = int(key);
    // Must come before the ASCII range, which also holds A to Z and would give upper-case keysyms:
    // Qt::Key_B becomes 'b' (0x62).
    if (code >= Qt::Key_A && code <= Qt::Key_Z)
        return xcb_keysym_t(code - Qt::Key_A + 'a');
    if (code >= 0x20 && code <= 0x7e)
        return xcb_keysym_t(code);
    // Function keys are consecutive in both sets: F5 gives 0xffbe + 4 = 0xffc2.
    if (code >= Qt::Key_F1 && code <= Qt::Key_F24)
        return xcb_keysym_t(0xffbe + (code - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Enter:
        return 0xff8d;
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return 0xff52;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return 0xff54;
    default:
        // 0 makes grab() fail without looking for key codes.
        return 0;
    }
}

} // namespace

struct X11GlobalKeys::Private
{
    // What a combination was grabbed with, kept so that release() undoes exactly the same key
    // codes and modifiers.
    struct Grab
    {
        QList<xcb_keycode_t> codes;
        uint16_t modifiers = 0;
    };

    // Stays null when the constructor finds no working display; the other methods take that as
    // unavailable.
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_key_symbols_t *symbols = nullptr;
    // These usual bits hold until readModifiers() has asked the server, and remain where the
    // mapping does not name the key.
    uint16_t numLock = XCB_MOD_MASK_2;
    uint16_t alt = XCB_MOD_MASK_1;
    uint16_t super = XCB_MOD_MASK_4;
    bool detectableAutoRepeat = false;
    std::unique_ptr<QSocketNotifier> notifier;
    QHash<quint32, Grab> grabs;
    // Key code → id of the combination whose key is down, so that repeats and modifier releases are told apart.
    QHash<xcb_keycode_t, quint32> down;

    QList<xcb_keycode_t> keycodes(xcb_keysym_t keysym) const
    {
        QList<xcb_keycode_t> codes;
        xcb_keycode_t *found = xcb_key_symbols_get_keycode(symbols, keysym);
        // The list ends with XCB_NO_SYMBOL, is null when no key has the keysym, and must be freed
        // here. Several keys may share one keysym.
        for (xcb_keycode_t *code = found; code && *code != XCB_NO_SYMBOL; ++code) {
            if (!codes.contains(*code))
                codes.append(*code);
        }
        std::free(found);
        return codes;
    }

    // The modifier bit that the keysym's key sets, or the fallback when no modifier carries it.
    uint16_t modifierOf(xcb_keysym_t keysym, const xcb_get_modifier_mapping_reply_t *mapping, uint16_t fallback) const
    {
        if (!mapping)
            return fallback;
        const QList<xcb_keycode_t> codes = keycodes(keysym);
        const xcb_keycode_t *map = xcb_get_modifier_mapping_keycodes(mapping);
        const int perModifier = mapping->keycodes_per_modifier;
        // The map has eight rows, Shift first and Mod5 last, each perModifier codes long. With 4
        // codes a row, a match at index 17 lies in row 4 and gives 1 << 4, which is Mod2.
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t code = map[modifier * perModifier + i];
                if (code != XCB_NO_SYMBOL && codes.contains(code))
                    return uint16_t(1u << modifier);
            }
        }
        return fallback;
    }

    // Needs symbols to be allocated already, since modifierOf() finds the key codes through it. A
    // failed reply leaves mapping null, which selects the fallbacks.
    void readModifiers()
    {
        const auto cookie = xcb_get_modifier_mapping(connection);
        xcb_get_modifier_mapping_reply_t *mapping = xcb_get_modifier_mapping_reply(connection, cookie, nullptr);
        numLock = modifierOf(keysymNumLock, mapping, XCB_MOD_MASK_2);
        alt = modifierOf(keysymAltL, mapping, XCB_MOD_MASK_1);
        super = modifierOf(keysymSuperL, mapping, XCB_MOD_MASK_4);
        std::free(mapping);
    }

    // With detectable auto-repeat, a held key sends repeated presses without releases in between,
    // so a release means that the key really went up. The extension must be negotiated before any
    // other XKB request.
    void enableDetectableAutoRepeat()
    {
        const auto use = xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION);
        xcb_xkb_use_extension_reply_t *used = xcb_xkb_use_extension_reply(connection, use, nullptr);
        const bool supported = used && used->supported;
        std::free(used);
        if (!supported)
            return;
        const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
        // The first flag says which setting to change, the second its new value; the reply tells
        // what is in force afterwards.
        const auto cookie = xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
        xcb_xkb_per_client_flags_reply_t *reply = xcb_xkb_per_client_flags_reply(connection, cookie, nullptr);
        detectableAutoRepeat = reply && (reply->value & flag);
        std::free(reply);
    }

    uint16_t maskFor(Qt::KeyboardModifiers modifiers) const
    {
        uint16_t mask = 0;
        if (modifiers & Qt::ShiftModifier)
            mask |= XCB_MOD_MASK_SHIFT;
        if (modifiers & Qt::ControlModifier)
            mask |= XCB_MOD_MASK_CONTROL;
        if (modifiers & Qt::AltModifier)
            mask |= alt;
        if (modifiers & Qt::MetaModifier)
            mask |= super;
        return mask;
    }

    // The same combination with NumLock and CapsLock in every state, since both show in the event's state.
    QList<uint16_t> variants(uint16_t modifiers) const
    {
        // The server matches a grab's modifiers exactly, so each lock state needs its own grab.
        // With NumLock on Mod2, Ctrl+Alt (0x0c) gives 0x0c, 0x1c, 0x0e and 0x1e.
        return {modifiers, uint16_t(modifiers | numLock), uint16_t(modifiers | XCB_MOD_MASK_LOCK),
                uint16_t(modifiers | numLock | XCB_MOD_MASK_LOCK)};
    }

    // Only queues the requests; the caller has to flush or make a round trip. Ungrabbing what this
    // client does not hold has no effect, so grab() can also undo a partly granted set with it.
    void release(const Grab &grab)
    {
        for (const xcb_keycode_t code : grab.codes) {
            for (const uint16_t modifiers : variants(grab.modifiers))
                xcb_ungrab_key(connection, code, root, modifiers);
        }
    }
};

X11GlobalKeys::X11GlobalKeys(const QByteArray &display, QObject *parent)
    : GlobalKeys(parent)
    , d(std::make_unique<Private>())
{
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    // xcb_connect() returns an object even when it fails, and that object must still be
    // disconnected.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return;
    }
    d->connection = connection;
    d->root = screens.data->root;
    // The symbols come first because reading the modifiers depends on them.
    d->symbols = xcb_key_symbols_alloc(connection);
    d->readModifiers();
    d->enableDetectableAutoRepeat();
    d->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(d->notifier.get(), &QSocketNotifier::activated, this, &X11GlobalKeys::readEvents);
}

X11GlobalKeys::~X11GlobalKeys()
{
    if (!d->connection)
        return;
    // The notifier must go before xcb_disconnect() closes the descriptor it watches.
    d->notifier.reset();
    for (const auto &grab : std::as_const(d->grabs))
        d->release(grab);
    xcb_flush(d->connection);
    xcb_key_symbols_free(d->symbols);
    xcb_disconnect(d->connection);
}

std::unique_ptr<GlobalKeys> X11GlobalKeys::forSession(const QProcessEnvironment &environment)
{
    const QString session = environment.value(QStringLiteral("XDG_SESSION_TYPE")).toLower();
    // A session type of x11 wins over WAYLAND_DISPLAY; with another type or none, the variable's
    // presence is enough to mean Wayland.
    const bool wayland = session == QLatin1String("wayland") ||
                         (session != QLatin1String("x11") && environment.contains(QStringLiteral("WAYLAND_DISPLAY")));
    if (wayland)
        return std::make_unique<UnavailableGlobalKeys>(waylandReason());
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    if (display.isEmpty())
        return std::make_unique<UnavailableGlobalKeys>(noDisplayReason());
    // The connection may still fail, in which case the object itself reports that it is
    // unavailable.
    return std::make_unique<X11GlobalKeys>(display.toLocal8Bit());
}

bool X11GlobalKeys::isAvailable() const
{
    return d->connection && !xcb_connection_has_error(d->connection);
}

QString X11GlobalKeys::unavailableReason() const
{
    return isAvailable() ? QString() : noDisplayReason();
}

bool X11GlobalKeys::hasDetectableAutoRepeat() const
{
    return d->detectableAutoRepeat;
}

bool X11GlobalKeys::grab(quint32 id, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!isAvailable())
        return false;
    // An id holds one combination. The earlier one is freed first and stays freed if the new grab
    // fails.
    ungrab(id);
    const xcb_keysym_t keysym = keysymFor(key);
    Private::Grab grab{keysym ? d->keycodes(keysym) : QList<xcb_keycode_t>(), d->maskFor(modifiers)};
    if (grab.codes.isEmpty())
        return false;

    // All requests are sent before the first answer is awaited, which saves a round trip for each.
    // A keysym on two keys makes 2 × 4 = 8 requests.
    QList<xcb_void_cookie_t> cookies;
    for (const xcb_keycode_t code : std::as_const(grab.codes)) {
        for (const uint16_t variant : d->variants(grab.modifiers))
            cookies.append(xcb_grab_key_checked(d->connection, 1, d->root, variant, code, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC));
    }
    bool granted = true;
    for (const xcb_void_cookie_t &cookie : std::as_const(cookies)) {
        // The loop goes on after a refusal so that every error is collected and freed.
        if (xcb_generic_error_t *error = xcb_request_check(d->connection, cookie)) {
            granted = false; // BadAccess: another client holds the combination
            std::free(error);
        }
    }
    // All or nothing: one refused variant gives back those that were granted.
    if (!granted)
        d->release(grab);
    else
        d->grabs.insert(id, grab);
    xcb_flush(d->connection);
    // Waiting for the replies may have moved events into xcb's queue without the descriptor becoming readable.
    QMetaObject::invokeMethod(this, &X11GlobalKeys::readEvents, Qt::QueuedConnection);
    return granted;
}

void X11GlobalKeys::ungrab(quint32 id)
{
    const auto found = d->grabs.constFind(id);
    if (found == d->grabs.constEnd())
        return;
    d->release(*found);
    d->grabs.erase(found);
    // Forgetting a key that is still down means its later release emits nothing for this id.
    d->down.removeIf([id](const auto &entry) { return entry.value() == id; });
    // A round trip: once this returns the server has freed the key, so another client can take it at once.
    std::free(xcb_get_input_focus_reply(d->connection, xcb_get_input_focus(d->connection), nullptr));
}

void X11GlobalKeys::readEvents()
{
    if (!d->connection)
        return;
    const uint16_t ignored = d->numLock | XCB_MOD_MASK_LOCK;
    while (xcb_generic_event_t *event = xcb_poll_for_event(d->connection)) {
        // The top bit only marks events sent by another client, so it is masked off.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_KEY_PRESS) {
            const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
            // The low eight bits of state are the modifiers, the higher ones the mouse buttons.
            // Ctrl+Alt with NumLock on Mod2 arrives as 0x1c and becomes 0x0c, the form that
            // maskFor() produces.
            const uint16_t modifiers = press->state & 0xff & ~ignored;
            // While a grabbed combination is held, its grab sends every key press to us alone, carrying that
            // combination's modifiers too: another grabbed key pressed meanwhile (Escape while the look key is
            // down) counts without them, or it would reach nobody.
            uint16_t held = 0;
            for (const quint32 id : std::as_const(d->down))
                held |= d->grabs.value(id).modifiers;
            // A held key repeats its press; only the first one counts.
            if (const auto repeat = d->down.constFind(press->detail); repeat != d->down.constEnd()) {
                Q_EMIT repeatDropped(*repeat);
            } else {
                // The exact modifiers are tried first. If Ctrl+Alt+Space is down and Escape
                // arrives with 0x0c, a grab of plain Escape is found on the second try, as 0x0c &
                // ~0x0c is 0.
                for (const uint16_t wanted : {modifiers, uint16_t(modifiers & ~held)}) {
                    const auto it = std::find_if(d->grabs.cbegin(), d->grabs.cend(), [&](const Private::Grab &grab) {
                        return grab.modifiers == wanted && grab.codes.contains(press->detail);
                    });
                    if (it != d->grabs.cend()) {
                        // Recorded before the signal, so that a slot calling ungrab() also clears
                        // this entry.
                        d->down.insert(press->detail, it.key());
                        Q_EMIT pressed(it.key());
                        break;
                    }
                    if (!held)
                        break;
                }
            }
        } else if (type == XCB_KEY_RELEASE) {
            // The modifiers' own releases arrive during the grab too; only the grabbed key's release counts,
            // whatever modifiers are still held by then.
            const auto *release = reinterpret_cast<const xcb_key_release_event_t *>(event);
            const auto found = d->down.constFind(release->detail);
            if (found != d->down.constEnd()) {
                // Copied out because erasing invalidates found; the key counts as up before any
                // slot runs.
                const quint32 id = *found;
                d->down.erase(found);
                Q_EMIT released(id);
            }
        }
        std::free(event);
    }
    // A broken connection would leave the descriptor readable and wake this method again and
    // again.
    if (xcb_connection_has_error(d->connection))
        d->notifier->setEnabled(false);
}
