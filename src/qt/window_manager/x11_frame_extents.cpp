#include "qt/window_manager/x11_frame_extents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace trabadillo {

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t internAtom(xcb_connection_t *x, const char *name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

ReplyPtr<xcb_get_property_reply_t> property(xcb_connection_t *x, xcb_window_t window,
                                             xcb_atom_t name, xcb_atom_t type, uint32_t length)
{
    return ReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, name, type, 0, length), nullptr));
}

bool windowManagerOffers(xcb_connection_t *x, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t supported = internAtom(x, "_NET_SUPPORTED");
    const auto reply = property(x, root, supported, XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, request) != atoms + count;
}

}  // namespace

std::optional<QMargins> frameExtentsBeforeShowing(QWidget &window,
                                                  std::chrono::milliseconds patience)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t *x = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr));
    const xcb_atom_t request = internAtom(x, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(x, "_NET_FRAME_EXTENTS");
    if (!geometry || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE
        || !windowManagerOffers(x, geometry->root, request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(x, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x);

    // The answer is a property on the window; reading it leaves Qt's event queue alone.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        const auto reply = property(x, id, extents, XCB_ATOM_CARDINAL, 4);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            const auto *edge = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
            const qreal ratio = window.devicePixelRatioF();
            // Any number may stand there: beyond X's own coordinates it is no frame, and the
            // centring refuses it (and, bounded, it converts to an int).
            const auto logical = [ratio](uint32_t pixels) {
                return int(std::nearbyint(std::min(pixels, uint32_t(32767)) / ratio));
            };
            // The property lists left, right, top, bottom.
            return QMargins(logical(edge[0]), logical(edge[2]), logical(edge[1]), logical(edge[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

}  // namespace trabadillo
