/*
 * Turns xcb's pairs of request and reply into blocking calls that copy the result out and free the
 * reply. A failure shows only in the result: XCB_ATOM_NONE from atom(), exists left false from
 * read().
 */
#include "X11Properties.h"

#include <cstdlib>
#include <cstring>

namespace X11Properties {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

QList<quint32> Property::words() const
{
    QList<quint32> result;
    if (format != 32)
        return result;
    result.reserve(value.size() / 4);
    // Ten bytes give two words: at i = 8 the test 12 <= 10 fails, so a trailing partial word is
    // dropped.
    for (qsizetype i = 0; i + 4 <= value.size(); i += 4) {
        quint32 word = 0;
        std::memcpy(&word, value.constData() + i, sizeof word);
        result.append(word);
    }
    return result;
}

Property read(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, uint32_t maxWords)
{
    Property result;
    // Lets callers pass on an atom that could not be interned without checking it first.
    if (property == XCB_ATOM_NONE)
        return result;
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, maxWords);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return result;
    // The server also replies for a property the window lacks, with type XCB_ATOM_NONE and no
    // value, so exists speaks for the window and not for the property.
    result.exists = true;
    result.type = reply->type;
    result.format = reply->format;
    const int length = xcb_get_property_value_length(reply);
    if (length > 0)
        result.value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
    std::free(reply);
    return result;
}

} // namespace X11Properties
