// The SDL backend on SDL's dummy video driver, fed SDL events as a window's would arrive.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"

namespace {

class SdlEvents : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::Options options;
        options.scale = 1;
        options.key_bindings = {{0x11, platform::SCAN_UP}};  // W reports Up
        std::string error;
        ASSERT_TRUE(platform::backend_open(options, &error)) << error;
    }
    void TearDown() override { platform::backend_close(); }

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
    platform::Message message;
    ASSERT_TRUE(platform::take_message(&message));
    EXPECT_EQ(message.wparam, platform::VKEY_CONTROL);
    ASSERT_TRUE(platform::take_message(&message));
    EXPECT_EQ(message.wparam, uintptr_t('2'));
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

}  // namespace
