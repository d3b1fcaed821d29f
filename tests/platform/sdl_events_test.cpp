// The SDL backend on SDL's dummy video driver, fed SDL events as a window's would arrive.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/backend.h"
#include "platform/services/key_names.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"
#include "platform/services/recorder.h"

namespace {

// Feeds keyboard and gamepad input to the open backend and checks it on two roads: the key table,
// which shows what is held now, and the message queue, which gets a message when a game key goes
// down. Input waits until pump_events runs, so a pump comes between an input and the look at its
// result. The fixture opens the backend with one key binding and one button binding; the one
// derived from it plugs in a virtual pad and turns both roads into text. The last test also
// compares the recorder's file with them.
class SdlEvents : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when it starts video, sound and joysticks, so they must be set
        // before backend_open.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);  // the dummy window never has focus
        platform::Options options;
        options.scale = 1;
        options.key_bindings = {{0x11, platform::SCAN_UP}};  // W reports Up
        options.gamepad_bindings = {{SDL_CONTROLLER_BUTTON_Y, platform::SCAN_H}};
        std::string error;
        ASSERT_TRUE(platform::backend_open(options, &error)) << error;
    }
    void TearDown() override { platform::backend_close(); }

    // Pushing an event does not change SDL's own keyboard state, so the modifiers have to travel
    // in the event and the caller gives them for each key. SDL_PushEvent returns 1 when the event
    // was queued, 0 when a filter dropped it and a negative number on an error.
    static void key(SDL_Scancode code, bool down, Uint16 mod) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = SDL_GetKeyFromScancode(code);
        event.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};

TEST_F(SdlEvents, AKeyMessageCarriesControlAsItWasWhenTheKeyWentDown) {
    // Control+2 typed within one frame: all four events wait in SDL's queue for one pump.
    key(SDL_SCANCODE_LCTRL, true, KMOD_LCTRL);
    key(SDL_SCANCODE_2, true, KMOD_LCTRL);
    key(SDL_SCANCODE_2, false, KMOD_LCTRL);
    key(SDL_SCANCODE_LCTRL, false, KMOD_NONE);
    key(SDL_SCANCODE_3, true, KMOD_NONE);
    // The one pump turns five events into three messages, Control, 2 and 3, as letting go of a key
    // adds none.
    platform::pump_events();
    platform::Message message;
    ASSERT_TRUE(platform::take_message(&message));
    EXPECT_EQ(message.wparam, platform::VKEY_CONTROL);
    ASSERT_TRUE(platform::take_message(&message));
    EXPECT_EQ(message.wparam, uintptr_t('2'));
    // Control's let-go has already been pumped, so the answer must belong to the message just
    // taken and not to the keyboard as it is now. After the 3 is taken, the same call has to say
    // no.
    EXPECT_TRUE(platform::control_held());
    ASSERT_TRUE(platform::take_message(&message));
    EXPECT_EQ(message.wparam, uintptr_t('3'));
    EXPECT_FALSE(platform::control_held());
}

TEST_F(SdlEvents, ABoundKeyReportsItsGameKeyToTheKeyTableAndTheMessages) {
    uint8_t table[256];
    ASSERT_TRUE(platform::keys_open());
    key(SDL_SCANCODE_W, true, KMOD_NONE);
    platform::pump_events();
    ASSERT_TRUE(platform::read_key_table(table));
    EXPECT_EQ(table[platform::SCAN_UP], platform::KEY_HELD);
    EXPECT_EQ(table[0x11], 0) << "W itself is not reported";
    platform::Message message;
    ASSERT_TRUE(platform::take_message(&message));
    EXPECT_EQ(message.wparam, platform::VKEY_UP);
    // W lets go and the arrow key goes down within one pump. Both stand for Up, so the entry must
    // end as held, by the arrow key alone.
    key(SDL_SCANCODE_W, false, KMOD_NONE);
    key(SDL_SCANCODE_UP, true, KMOD_NONE);  // the game's own key still works
    platform::pump_events();
    platform::read_key_table(table);
    EXPECT_EQ(table[platform::SCAN_UP], platform::KEY_HELD);
    key(SDL_SCANCODE_UP, false, KMOD_NONE);
    platform::pump_events();
    platform::read_key_table(table);
    EXPECT_EQ(table[platform::SCAN_UP], 0);
    platform::keys_close();
}

// A virtual pad plugged into the open backend, its buttons and stick set as a player's hands would.
class Gamepad : public SdlEvents {
protected:
    void SetUp() override {
        SdlEvents::SetUp();
        ASSERT_TRUE(platform::keys_open());
        // The pad has every standard axis and button and no hats. The result is a device index,
        // negative on failure, which SDL_JoystickOpen and the detach call take.
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        // The test needs a handle of its own because the virtual setters take an open joystick,
        // not an index.
        stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        platform::pump_events();  // the backend sees the pad plugged in
    }
    void TearDown() override {
        // gtest runs TearDown even after an assertion stopped SetUp, and a test may have unplugged
        // the pad itself, so both members are checked first.
        if (stick) SDL_JoystickClose(stick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        // Whether a level runs is kept by the platform and not by the fixture, so it is cleared
        // for the next test.
        platform::show_level_running(false);
        platform::keys_close();
        SdlEvents::TearDown();
    }
    // A virtual button's new state becomes an event when SDL next updates its joysticks, so the
    // pump here lets the caller look at once. The stick's helper does the same.
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(stick, b, down);
        platform::pump_events();
    }
    void axis(SDL_GameControllerAxis a, int value) {
        SDL_JoystickSetVirtualAxis(stick, a, static_cast<Sint16>(value));
        platform::pump_events();
    }
    // The keys the key table holds, by name, and the key messages since the last look.
    std::string held() {
        uint8_t table[256];
        EXPECT_TRUE(platform::read_key_table(table));
        std::string names;
        // The names come in the order of their scan codes, not of the presses: Space is 0x39 and
        // Up 0xC8, so the two would read "SPACE UP" whichever went down first.
        for (int scan = 0; scan < 256; ++scan)
            if (table[scan] & platform::KEY_HELD) names += std::string(names.empty() ? "" : " ") + name_of(scan);
        return names;
    }
    // Empties the queue, so the next call sees only later presses. Messages with other codes are
    // taken and dropped too, and the keys are given as numbers, 'H' as 72.
    static std::string messages() {
        std::string keys;
        platform::Message message;
        while (platform::take_message(&message))
            if (message.code == platform::MSG_KEY_DOWN)
                keys += std::string(keys.empty() ? "" : " ") + std::to_string(message.wparam);
        return keys;
    }
    static const char* name_of(int scan) {
        const platform::KeyInfo* info = platform::key_info_by_scan(static_cast<uint8_t>(scan));
        // A held scan code without a name still shows up as a question mark, so a stray key makes
        // the comparison fail.
        return info ? info->name : "?";
    }
    // The -1 here and the null below mean that nothing is plugged in or open, which is what
    // TearDown tests for.
    int device = -1;
    SDL_Joystick* stick = nullptr;
};

TEST_F(Gamepad, EachButtonHoldsItsGameKeyOnBothRoads) {
    const struct {
        SDL_GameControllerButton button;
        bool in_level;
        const char* key;
        uintptr_t message;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, false, "SPACE", platform::VKEY_SPACE},
        {SDL_CONTROLLER_BUTTON_B, false, "C", 'C'},
        {SDL_CONTROLLER_BUTTON_X, false, "RETURN", platform::VKEY_RETURN},
        {SDL_CONTROLLER_BUTTON_BACK, true, "ESCAPE", platform::VKEY_ESCAPE},
        {SDL_CONTROLLER_BUTTON_START, false, "RETURN", platform::VKEY_RETURN},  // on the menu and pages
        {SDL_CONTROLLER_BUTTON_START, true, "ESCAPE", platform::VKEY_ESCAPE},   // in a level
        {SDL_CONTROLLER_BUTTON_DPAD_UP, true, "UP", platform::VKEY_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, true, "DOWN", platform::VKEY_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, "LEFT", platform::VKEY_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true, "RIGHT", platform::VKEY_RIGHT},
        {SDL_CONTROLLER_BUTTON_Y, false, "H", 'H'},  // bound in the settings
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        // Set before the press because Start's key is chosen as it goes down: RETURN with no level
        // running, ESCAPE in one.
        platform::show_level_running(c.in_level);
        button(c.button, true);
        EXPECT_EQ(held(), c.key);
        EXPECT_EQ(messages(), std::to_string(c.message));
        platform::show_level_running(!c.in_level);  // what Start held down gives stays until it is let go
        button(c.button, false);
        // Start pressed on the menu holds RETURN. If its let-go were looked up again, now with a
        // level running, ESCAPE would be let go and RETURN would stay held.
        EXPECT_EQ(held(), "");
        EXPECT_EQ(messages(), "");
    }
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);  // a button with no game key
    EXPECT_EQ(held(), "");
    EXPECT_EQ(messages(), "");
}

TEST_F(Gamepad, TheLeftStickPastItsDeadZoneHoldsTheArrows) {
    // SDL's axes grow to the right and downwards, so a negative X is Left and a positive Y is
    // Down.
    axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(held(), "LEFT DOWN");
    EXPECT_EQ(messages(), std::to_string(platform::VKEY_LEFT) + " " + std::to_string(platform::VKEY_DOWN));
    axis(SDL_CONTROLLER_AXIS_LEFTX, -5000);  // back inside the dead zone
    EXPECT_EQ(held(), "DOWN");
    axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(held(), "RIGHT");
    axis(SDL_CONTROLLER_AXIS_RIGHTY, -30000);  // the right stick gives nothing
    EXPECT_EQ(held(), "RIGHT");
    // The moves since the last look pressed one new arrow; letting go of Left and Down and moving
    // the right stick added no message.
    EXPECT_EQ(messages(), std::to_string(platform::VKEY_RIGHT));
}

TEST_F(Gamepad, AKeyHeldTwiceGoesUpWithTheLastAndUnpluggingLetsGoOfAll) {
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    button(SDL_CONTROLLER_BUTTON_A, true);
    // The d-pad and the stick both hold Right, but only the first press sends a message, so Right
    // is listed once.
    EXPECT_EQ(messages(), std::to_string(platform::VKEY_RIGHT) + " " + std::to_string(platform::VKEY_SPACE));
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_EQ(held(), "SPACE RIGHT") << "the stick still holds Right";
    // The members are reset along with the pad so that TearDown does not close or detach it a
    // second time.
    SDL_JoystickClose(stick);
    stick = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    device = -1;
    platform::pump_events();
    // The stick still held Right and the button Space when the pad went, so both have to be let go
    // by the unplugging itself.
    EXPECT_EQ(held(), "");
    EXPECT_EQ(messages(), "");
}

TEST_F(Gamepad, APadGoneWithoutLettingGoLetsGoOfItsKeys) {
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(held(), "SPACE");
    SDL_Event gone{};  // SDL lets go of a vanished pad's buttons first; a pad lost another way may not
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    // A removal event carries the joystick's instance id, unlike an added one, which carries the
    // device index.
    gone.cdevice.which = SDL_JoystickInstanceID(stick);
    ASSERT_EQ(SDL_PushEvent(&gone), 1) << SDL_GetError();
    platform::pump_events();
    EXPECT_EQ(held(), "");
    // The virtual pad is still plugged in and the test's handle still works, so SDL takes these
    // changes; the backend has dropped the pad and must not react.
    button(SDL_CONTROLLER_BUTTON_A, false);  // a pad no longer open is not heard
    button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(held(), "");
    // The one message is the first press of A; B after the removal adds nothing.
    EXPECT_EQ(messages(), std::to_string(platform::VKEY_SPACE));
}

// The hands that can hold Up or Return: the keyboard's own key, a key bound to it, the pad's d-pad
// and stick, and Return taken for Alt+Return (the full screen's, which the game never sees go down).
enum Hand { KEY_UP, KEY_W, PAD_UP, STICK_UP, PAD_X, ALT_RETURN };

TEST_F(Gamepad, AGameKeyHeldByTheKeyboardAndAPadStaysDownUntilTheLastLetsGo) {
    const auto move = [this](Hand hand, bool down) {
        switch (hand) {
            case KEY_UP: key(SDL_SCANCODE_UP, down, KMOD_NONE); break;
            case KEY_W: key(SDL_SCANCODE_W, down, KMOD_NONE); break;
            // The Alt modifier marks this as the full screen's chord, so its press and let-go must
            // leave alone the Return that the pad holds.
            case ALT_RETURN: key(SDL_SCANCODE_RETURN, down, KMOD_LALT); break;
            case PAD_UP: SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, down); break;
            case PAD_X: SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, down); break;
            case STICK_UP: SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, down ? -30000 : 0); break;
        }
        // Keyboard events are queued and pad states polled, and this one pump brings in either
        // kind.
        platform::pump_events();
    };
    struct Step {
        Hand hand;
        bool down;
        const char* held;  // what the key table holds after it
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* key;  // the one game key, pressed once on both roads and in the recording
        uintptr_t message;
    } cases[] = {
        {"the keyboard lets go first",
         {{KEY_UP, true, "UP"}, {PAD_UP, true, "UP"}, {KEY_UP, false, "UP"}, {PAD_UP, false, ""}},
         "UP",
         platform::VKEY_UP},
        {"the pad lets go first",
         {{PAD_UP, true, "UP"}, {KEY_UP, true, "UP"}, {PAD_UP, false, "UP"}, {KEY_UP, false, ""}},
         "UP",
         platform::VKEY_UP},
        {"a bound key, the game's own key and the stick",
         {{KEY_W, true, "UP"},
          {KEY_UP, true, "UP"},
          {STICK_UP, true, "UP"},
          {KEY_W, false, "UP"},
          {STICK_UP, false, "UP"},
          {KEY_UP, false, ""}},
         "UP",
         platform::VKEY_UP},
        {"a let-go of a Return the game never saw go down",
         {{PAD_X, true, "RETURN"}, {ALT_RETURN, true, "RETURN"}, {ALT_RETURN, false, "RETURN"}, {PAD_X, false, ""}},
         "RETURN",
         platform::VKEY_RETURN},
    };
    char tmpl[] = "/tmp/brindleway-holders-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string recording = std::string(tmpl) + "/run.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // Opened again for each row, as the file compared below must hold that row's keys and
        // nothing from the row before.
        ASSERT_TRUE(platform::recorder_open(recording, "", nullptr, &error)) << error;
        for (const Step& step : c.steps) {
            move(step.hand, step.down);
            // The step's number is its distance from the start of the vector plus one, so the
            // third prints 3. This works because the loop takes the step by reference; a copy
            // would have an address outside the vector.
            EXPECT_EQ(held(), step.held) << "after step " << &step - c.steps.data() + 1;
        }
        EXPECT_EQ(messages(), std::to_string(c.message));
        // Closed before the file is read, so that all it recorded is there.
        platform::recorder_close();
        std::ifstream in(recording);
        std::stringstream recorded;
        recorded << in.rdbuf();
        // Two lines are expected however many hands took part. In the row with W, the arrow key
        // and the stick, six steps give one down at the first press and one up when the last lets
        // go.
        EXPECT_EQ(recorded.str(), "1 down " + std::string(c.key) + "\n1 up " + c.key + "\n");
    }
    std::remove(recording.c_str());
    // rmdir removes an empty folder only, so the recording has to go first.
    rmdir(tmpl);
}

}  // namespace
