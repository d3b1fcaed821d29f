// Headless input scripts: what a line means and how a bad one is reported.
#include <gtest/gtest.h>

#include "platform/headless/input_script.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"
#include "platform/testing.h"

namespace {

// Parses script text into events, checks the exact message for lines that are refused, and applies
// events by hand to see their effect on the key table and the message queue. Parsing and applying
// are separate steps: the parser fills a list, and a test passes single events on without waiting
// for their frame numbers.
TEST(InputScript, ParsesKeysClicksAndComments) {
    std::vector<platform::ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(
        platform::parse_input_script("# the menu\n"
                                     "1 down RETURN\n"
                                     "  2 up return   # lower case is fine\n"
                                     "\n"
                                     "40 click 470 180\n"
                                     "41 down left\n",
                                     &events, &error))
        << error;
    // The comment line and the blank line yield no events, so the five lines of text before the
    // last one give three.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, platform::ScriptEvent::KEY_DOWN);
    EXPECT_EQ(events[0].frame, 1);
    EXPECT_EQ(events[0].scan_code, platform::SCAN_RETURN);
    EXPECT_EQ(events[0].virtual_key, platform::VKEY_RETURN);
    EXPECT_EQ(events[1].kind, platform::ScriptEvent::KEY_UP);
    EXPECT_EQ(events[2].kind, platform::ScriptEvent::CLICK);
    EXPECT_EQ(events[2].x, 470);
    EXPECT_EQ(events[2].y, 180);
    EXPECT_EQ(events[3].scan_code, platform::SCAN_LEFT);
    EXPECT_EQ(events[3].virtual_key, platform::VKEY_LEFT);
}

TEST(InputScript, NamesTheLineOfABadEvent) {
    // The large numbers guard against silent wrapping: 2147483648 is one more than an int holds,
    // 4294967297 would turn into frame 1 if cut to 32 bits, and the last one does not fit 64 bits
    // either.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 down RETURN\n2 down WARP\n", "line 2: unknown key 'WARP'"},
        {"x down A\n", "line 1: a line starts with a frame number"},
        {"3 press A\n", "line 1: unknown action 'press' (down, up or click)"},
        {"3 click 700 10\n", "line 1: click needs X and Y within 640 x 480"},
        {"3 down A B\n", "line 1: unexpected 'B' at the end"},
        {"3\n", "line 1: missing action after the frame number (down, up or click)"},
        {"1 down A\n2147483648 up A\n", "line 2: frame numbers go up to 2147483647"},
        {"4294967297 down A\n", "line 1: frame numbers go up to 2147483647"},
        {"99999999999999999999999 down A\n", "line 1: frame numbers go up to 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<platform::ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(platform::parse_input_script(c.text, &events, &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScript, TheLastFrameAnIntHoldsIsTaken) {
    std::vector<platform::ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(platform::parse_input_script("2147483647 down A\n", &events, &error)) << error;
    EXPECT_EQ(events[0].frame, 2147483647);
}

TEST(InputScript, APressPostsOneMessageAndHoldsTheKeyUntilItsRelease) {
    // Messages and held keys are shared by the whole process, so leftovers from another test would
    // upset the counts below.
    platform::clear_messages();
    platform::release_all_keys();
    platform::keys_open();
    std::vector<platform::ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(platform::parse_input_script("1 down SPACE\n5 up SPACE\n", &events, &error));
    platform::apply_script_event(events[0]);
    uint8_t table[256];
    // Reading the table several times shows that a read does not use up the press: the key stays
    // held until its release is applied.
    for (int read = 0; read < 3; ++read) {
        ASSERT_TRUE(platform::read_key_table(table));
        EXPECT_TRUE(table[platform::SCAN_SPACE] & platform::KEY_HELD);
    }
    // Three reads have happened since the press, yet one message is waiting, so holding a key does
    // not repeat it.
    EXPECT_EQ(platform::pending_messages(), 1);
    platform::apply_script_event(events[1]);
    ASSERT_TRUE(platform::read_key_table(table));
    EXPECT_FALSE(table[platform::SCAN_SPACE] & platform::KEY_HELD);
    EXPECT_EQ(platform::pending_messages(), 1) << "a release posts nothing";
    platform::clear_messages();
    platform::keys_close();
}

}  // namespace
