/*
 * Queues messages in posting order for take_message and holds a few flags beside them. Each
 * message carries the Control state at its posting, so control_held answers for the message last
 * taken, not for the keyboard now.
 */
#include "platform/services/messages.h"

#include "platform/testing.h"

namespace platform {
namespace {

// A fixed ring: posting never allocates. Far more than a turn's worth of input.
constexpr int QUEUE_SIZE = 256;
Message queue[QUEUE_SIZE];
int head = 0;
int count = 0;
bool control_now = false;
bool control_is_held = false;
bool cursor_shown = true;
bool level_runs = false;
bool quit_now = false;
int quit_now_code = 0;

}  // namespace

void post_message(uint32_t code, uintptr_t wparam, intptr_t lparam) {
    if (count == QUEUE_SIZE) return;  // a full queue drops input, as a flooded window would
    // The index wraps: head 250 with 10 waiting writes slot 4.
    queue[(head + count) % QUEUE_SIZE] = Message{code, wparam, lparam, control_now};
    ++count;
}

void post_quit(int exit_code) { post_message(MSG_QUIT, static_cast<uintptr_t>(exit_code), 0); }

// Kept outside the queue, so it works when the queue is full and is taken before anything waiting.
void request_quit_now(int exit_code) {
    quit_now = true;
    quit_now_code = exit_code;
}

bool take_message(Message* out) {
    if (quit_now) {
        quit_now = false;
        *out = Message{MSG_QUIT, static_cast<uintptr_t>(quit_now_code), 0};
        return true;
    }
    if (count == 0) return false;
    *out = queue[head];
    // Set from the message, as Control may have changed since it was posted.
    control_is_held = out->control;
    head = (head + 1) % QUEUE_SIZE;
    --count;
    return true;
}

// The cursor and level flags are left as they are.
void clear_messages() {
    head = 0;
    count = 0;
    quit_now = false;
    control_now = control_is_held = false;
}

int pending_messages() { return count; }

bool control_held() { return control_is_held; }
void set_control_held(bool held) {
    // Both change, so control_held follows at once, until the next queued message is taken.
    control_now = held;
    control_is_held = held;
}

void show_cursor(bool visible) { cursor_shown = visible; }
bool cursor_visible() { return cursor_shown; }

void show_level_running(bool running) { level_runs = running; }
bool level_running() { return level_runs; }

}  // namespace platform
