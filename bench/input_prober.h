#pragma once
// Real input for a program under test: every kProbeEveryMs, a click of a
// mouse button no widget answers (the "back" button, 8) on one of the
// program's windows, pressed through the X server's test extension, so
// that the event waits in the program's X queue as a user's click does.
// The program tells when its handler saw each (the X server stamps the
// event when it takes it). The pointer is moved onto the window first; a
// window that lets the pointer through (an empty input shape) or lies
// under another program's is skipped. Header-only, as bench_process.h.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <sys/types.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace bench {

class InputProber
{
public:
    // Shorter than the 50 ms goal, so that a wait that long shows; long
    // enough that the prober's own round trips hardly load the server.
    static constexpr int kProbeEveryMs = 25;
    // A button that means nothing to a widget: Qt's back button.
    static constexpr xcb_button_t kButton = 8;

    ~InputProber() { stop(); }

    // Clicks on pid's windows for span_ms from now, on a thread of its own.
    void start(pid_t pid, int span_ms)
    {
        stop();
        m_stop = false;
        m_clicks = 0;
        m_thread = std::thread([this, pid, span_ms] { run(pid, span_ms); });
    }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // Clicks sent onto the program's windows in the last span.
    int clicks() const { return m_clicks; }

private:
    struct Window
    {
        xcb_window_t id;
        int x, y, width, height;
    };

    void run(pid_t pid, int span_ms)
    {
        xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
        if (!conn || xcb_connection_has_error(conn)) {
            if (conn)
                xcb_disconnect(conn);
            return;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
        const xcb_atom_t pidAtom = atom(conn, "_NET_WM_PID");
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(span_ms);
        // The window clicked last keeps the pointer while it is there: a
        // pointer going from window to window would make the program
        // answer each entry (hover states) as a user's seldom does.
        xcb_window_t last = XCB_WINDOW_NONE;
        while (!m_stop && std::chrono::steady_clock::now() < until) {
            const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(kProbeEveryMs);
            std::vector<Window> windows = ours(conn, root, pidAtom, pid);
            std::stable_partition(windows.begin(), windows.end(), [last](const Window& w) { return w.id == last; });
            for (const Window& w : windows) {
                if (w.id != last) {
                    // A point off the window's edges and centre, where
                    // grips, handles and buttons usually sit.
                    const int px = w.x + std::max(1, w.width / 3), py = w.y + std::max(1, w.height / 3);
                    xcb_test_fake_input(conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(px), int16_t(py),
                                        0);
                }
                if (under_pointer(conn, root) != w.id)
                    continue;
                xcb_test_fake_input(conn, XCB_BUTTON_PRESS, kButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
                xcb_test_fake_input(conn, XCB_BUTTON_RELEASE, kButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
                xcb_flush(conn);
                last = w.id;
                ++m_clicks;
                break;
            }
            std::this_thread::sleep_until(next);
        }
        xcb_disconnect(conn);
    }

    static xcb_atom_t atom(xcb_connection_t* conn, const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    // The mapped top-level windows of pid, topmost first: the requests
    // of all of them are sent before any answer is read.
    static std::vector<Window> ours(xcb_connection_t* conn, xcb_window_t root, xcb_atom_t pidAtom, pid_t pid)
    {
        std::vector<Window> out;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, root), nullptr);
        if (!tree)
            return out;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        std::vector<xcb_get_window_attributes_cookie_t> attrs;
        std::vector<xcb_get_property_cookie_t> pids;
        std::vector<xcb_get_geometry_cookie_t> geometry;
        for (int i = 0; i < count; ++i) {
            attrs.push_back(xcb_get_window_attributes(conn, children[i]));
            pids.push_back(xcb_get_property(conn, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1));
            geometry.push_back(xcb_get_geometry(conn, children[i]));
        }
        for (int i = 0; i < count; ++i) {
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(conn, attrs[size_t(i)], nullptr);
            xcb_get_property_reply_t* p = xcb_get_property_reply(conn, pids[size_t(i)], nullptr);
            xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(conn, geometry[size_t(i)], nullptr);
            const bool mine = a && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT
                && p && xcb_get_property_value_length(p) == 4
                && *static_cast<const uint32_t*>(xcb_get_property_value(p)) == uint32_t(pid) && g && g->width > 2
                && g->height > 2;
            if (mine)
                out.push_back({children[i], g->x, g->y, g->width, g->height});
            free(a);
            free(p);
            free(g);
        }
        free(tree);
        std::reverse(out.begin(), out.end());
        return out;
    }

    // The top-level window the pointer is over, as the server picks it
    // for a click (input shapes and stacking included).
    static xcb_window_t under_pointer(xcb_connection_t* conn, xcb_window_t root)
    {
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(conn, xcb_query_pointer(conn, root), nullptr);
        const xcb_window_t child = r ? r->child : xcb_window_t(XCB_WINDOW_NONE);
        free(r);
        return child;
    }

    std::thread m_thread;
    std::atomic<bool> m_stop{true};
    std::atomic<int> m_clicks{0};
};

} // namespace bench
