// Input scripts through the parser, then every event applied in frame order as a headless run
// applies them: the key table, the control key and the messages a press or click posts.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/headless/input_script.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool keys = platform::keys_open();
    (void)keys;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<platform::ScriptEvent> events;
    std::string error;
    if (!platform::parse_input_script(text, &events, &error)) {
        require(error.rfind("line ", 0) == 0, "a refused script names the line");
        return 0;
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const platform::ScriptEvent& a, const platform::ScriptEvent& b) { return a.frame < b.frame; });
    for (const platform::ScriptEvent& event : events) {
        require(event.frame >= 0, "events come at frames from 0");
        require(event.kind != platform::ScriptEvent::CLICK ||
                    (event.x >= 0 && event.x < 640 && event.y >= 0 && event.y < 480),
                "clicks land on the screen");
        platform::apply_script_event(event);
    }
    uint8_t table[256];
    platform::read_key_table(table);
    platform::Message message;
    while (platform::take_message(&message)) {
    }
    platform::release_all_keys();
    platform::set_control_held(false);
    return 0;
}
