#pragma once
// Presses a key combination through the X server's test extension and
// tells when it was sent: the server cannot have had it earlier, and the
// round trip after it returns once the server has handled it, which a key
// program's exit (its start-up before, its clean-up after) does not tell.
// Header-only, as bench_process.h.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <time.h>

#include <cstdlib>
#include <vector>

namespace bench {

class FakeKeys
{
public:
    FakeKeys() { m_conn = xcb_connect(nullptr, nullptr); }
    ~FakeKeys()
    {
        if (m_conn)
            xcb_disconnect(m_conn);
    }

    bool ok() const { return m_conn && !xcb_connection_has_error(m_conn); }

    // Presses the keys in order and releases them in reverse, once the
    // server has handled the presses; returns the monotonic time (s) just
    // before they were sent. Not the time after the round trip: on a busy
    // machine this process may wait for a core after the answer while the
    // recorder already acts on the key, and a recording would seem to start
    // before its key.
    double press(const std::vector<xcb_keysym_t>& keysyms)
    {
        std::vector<xcb_keycode_t> codes;
        for (xcb_keysym_t sym : keysyms)
            codes.push_back(code_of(sym));
        const double at = now();
        for (xcb_keycode_t c : codes)
            xcb_test_fake_input(m_conn, XCB_KEY_PRESS, c, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            xcb_test_fake_input(m_conn, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
        return at;
    }

private:
    static double now()
    {
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return ts.tv_sec + ts.tv_nsec / 1e9;
    }

    void sync() { free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr)); }

    xcb_keycode_t code_of(xcb_keysym_t sym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_conn);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            m_conn, xcb_get_keyboard_mapping(m_conn, setup->min_keycode, uint8_t(count)), nullptr);
        xcb_keycode_t found = 0;
        if (map) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
            for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i)
                if (syms[i] == sym)
                    found = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
            free(map);
        }
        return found;
    }

    xcb_connection_t* m_conn = nullptr;
};

} // namespace bench
