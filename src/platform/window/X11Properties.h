#pragma once

#include <QByteArray>
#include <QList>

#include <xcb/xcb.h>

// Reading atoms and window properties over an XCB connection, shared by the window readers.
namespace X11Properties {

// The atom of name, interned if needed; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t atom(xcb_connection_t *connection, const char *name);

struct Property
{
    bool exists = false; // the window exists (the request did not fail)
    xcb_atom_t type = XCB_ATOM_NONE;
    uint8_t format = 0;
    QByteArray value;

    // The 32-bit values of a format-32 property; none for any other format.
    QList<quint32> words() const;
};

// A window's property, at most maxWords 32-bit units of it; nothing for XCB_ATOM_NONE.
Property read(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, uint32_t maxWords = 4096);

} // namespace X11Properties
