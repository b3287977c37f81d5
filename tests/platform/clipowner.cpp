// An owner of the CLIPBOARD selection for the X11 tests, in plain xcb so that it behaves exactly as told:
//   silent                        takes the selection and never answers a request
//   burst COUNT INTERVAL_MS TEXT  takes it COUNT times, TEXT0 … TEXT(COUNT-1), INTERVAL_MS apart, then
//                                 serves the last text
//   serve CHUNK TARGET FILE [SIZE] serves the file's bytes as TARGET, in INCR pieces of CHUNK bytes when
//                                 it is larger than that (0: never), announcing SIZE as the transfer's
//                                 lower bound (the true size unless given)
// It reports on standard output: "owner" once it owns the selection, "request NAME" for each request,
// "sent N" for each INCR piece, "burst done" after the last copy of a burst. It exits when another client
// takes the selection over.
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

xcb_connection_t *c = nullptr;
xcb_window_t window = 0;
xcb_atom_t clipboard = 0, targets = 0, incr = 0, utf8 = 0, served = 0;
std::string mode;
std::string payload;
size_t chunk = 0;
uint32_t announced = 0;

struct Transfer
{
    xcb_window_t requestor;
    xcb_atom_t property;
    size_t offset;
};
std::vector<Transfer> transfers;

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name),
                                                       nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

std::string atomName(xcb_atom_t a)
{
    xcb_get_atom_name_reply_t *r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
    std::string name = r ? std::string(xcb_get_atom_name_name(r), size_t(xcb_get_atom_name_name_length(r)))
                         : "";
    free(r);
    return name;
}

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void own()
{
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_flush(c);
}

xcb_atom_t dataType()
{
    return served == utf8 ? utf8 : served;
}

void answer(const xcb_selection_request_event_t *req)
{
    say("request " + atomName(req->target));
    if (mode == "silent")
        return;
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = req->time;
    notify.requestor = req->requestor;
    notify.selection = req->selection;
    notify.target = req->target;
    notify.property = req->property;
    if (req->target == targets) {
        const xcb_atom_t list[] = {targets, served};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, req->requestor, req->property, XCB_ATOM_ATOM, 32, 2,
                            list);
    } else if (req->target == served && chunk > 0 && payload.size() > chunk) {
        const uint32_t size = announced;
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, req->requestor, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, req->requestor, req->property, incr, 32, 1, &size);
        transfers.push_back({req->requestor, req->property, 0});
    } else if (req->target == served) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, req->requestor, req->property, dataType(), 8,
                            uint32_t(payload.size()), payload.data());
    } else {
        notify.property = XCB_ATOM_NONE;
    }
    xcb_send_event(c, 0, req->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
    xcb_flush(c);
}

void sendPiece(const xcb_property_notify_event_t *event)
{
    for (auto it = transfers.begin(); it != transfers.end(); ++it) {
        if (it->requestor != event->window || it->property != event->atom)
            continue;
        const size_t n = std::min(chunk, payload.size() - it->offset);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, it->requestor, it->property, dataType(), 8, uint32_t(n),
                            payload.data() + it->offset);
        it->offset += n;
        say("sent " + std::to_string(n));
        if (n == 0)
            transfers.erase(it);
        xcb_flush(c);
        return;
    }
}

// Handles what is waiting; false once the selection went to someone else.
bool handle(xcb_generic_event_t *event)
{
    const uint8_t type = event->response_type & 0x7f;
    bool keep = true;
    if (type == XCB_SELECTION_REQUEST)
        answer(reinterpret_cast<xcb_selection_request_event_t *>(event));
    else if (type == XCB_PROPERTY_NOTIFY &&
             reinterpret_cast<xcb_property_notify_event_t *>(event)->state == XCB_PROPERTY_DELETE)
        sendPiece(reinterpret_cast<xcb_property_notify_event_t *>(event));
    else if (type == XCB_SELECTION_CLEAR)
        keep = false;
    free(event);
    return keep;
}

void pumpFor(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if (!handle(event))
                std::exit(0);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              end - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    mode = argv[1];
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    clipboard = atom("CLIPBOARD");
    targets = atom("TARGETS");
    incr = atom("INCR");
    utf8 = atom("UTF8_STRING");
    served = utf8;

    int count = 1;
    int interval = 0;
    std::string text;
    if (mode == "burst" && argc >= 5) {
        count = std::atoi(argv[2]);
        interval = std::atoi(argv[3]);
        text = argv[4];
        payload = text + "0";
    } else if (mode == "serve" && argc >= 5) {
        chunk = size_t(std::atol(argv[2]));
        served = atom(argv[3]);
        std::ifstream file(argv[4], std::ios::binary);
        payload.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        announced = argc >= 6 ? uint32_t(std::atol(argv[5])) : uint32_t(payload.size());
    } else if (mode != "silent") {
        return 2;
    }

    own();
    say("owner");
    for (int i = 1; i < count; ++i) {
        pumpFor(interval);
        payload = text + std::to_string(i);
        own();
    }
    if (mode == "burst")
        say("burst done");
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        if (!handle(event))
            return 0;
    }
    return 0;
}
