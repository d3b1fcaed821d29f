// The window's message queue: what the shell's window procedure is fed, one message per turn.
#pragma once
#include <cstdint>

namespace platform {

// Message codes keep the values the game's window procedure was written against.
enum MessageCode : uint32_t {
    MSG_CREATE = 0x0001,
    MSG_DESTROY = 0x0002,
    MSG_PAINT = 0x000F,
    MSG_QUIT = 0x0012,
    MSG_KEY_DOWN = 0x0100,
    MSG_LEFT_BUTTON_DOWN = 0x0201,
};

// Virtual-key codes carried by MSG_KEY_DOWN.
enum VirtualKey : uint32_t {
    VKEY_RETURN = 0x0D,
    VKEY_CONTROL = 0x11,
    VKEY_ESCAPE = 0x1B,
    VKEY_SPACE = 0x20,
    VKEY_LEFT = 0x25,
    VKEY_UP = 0x26,
    VKEY_RIGHT = 0x27,
    VKEY_DOWN = 0x28,
};

struct Message {
    uint32_t code;
    uintptr_t wparam;
    intptr_t lparam;
    bool control = false;  // Control as it was when the message was posted
};

// Left-button messages carry x in the low and y in the high 16 bits.
inline intptr_t pack_mouse_position(int x, int y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}

void post_message(uint32_t code, uintptr_t wparam, intptr_t lparam);
void post_quit(int exit_code);
// A quit that is taken before anything still queued: the headless runner's end of run.
void request_quit_now(int exit_code);
// Takes at most one message (the main loop pumps the backend's events first). False when the queue
// is empty.
bool take_message(Message* out);
void clear_messages();

// Control as it was when the message being handled was posted (as it is now, between messages),
// so a Control+digit typed within one turn still reads as one.
bool control_held();
// Backends report Control going down or up here, in the order of the keys around it.
void set_control_held(bool held);

void show_cursor(bool visible);
bool cursor_visible();

// Whether a level's turn runs (no page over it): a gamepad's Start then leaves it.
void show_level_running(bool running);
bool level_running();

}  // namespace platform
