// The keyboard device over the platform's key table: set-up, reads, taps, a lost device.
#include <gtest/gtest.h>

#include <cstring>

#include "input/keyboard.h"
#include "platform/services/keys.h"
#include "platform/testing.h"

namespace {

// Each test reads into table, which the helpers then check as a whole, so a key reported by
// mistake fails the test as surely as one missed.
class Keyboard : public ::testing::Test {
protected:
    uint8_t table[KEYBOARD_STATE_SIZE];

    // The device and the platform's key table are global, so a test starts by releasing both. The
    // 0x55 fill is a value no successful read is expected to leave everywhere, which shows whether
    // a refused read touched the table.
    void SetUp() override {
        keyboard_release();
        platform::release_all_keys();
        platform::set_keys_lost(false);
        std::memset(table, 0x55, sizeof table);
    }
    void TearDown() override {
        platform::set_keys_lost(false);
        platform::release_all_keys();
        keyboard_release();
    }
    bool table_is(uint8_t value) const {
        for (uint8_t b : table)
            if (b != value) return false;
        return true;
    }
    // Every byte 0 except the given held keys, which have the down bit.
    bool only_held(std::initializer_list<uint8_t> keys) const {
        // Held keys are tested for the down bit alone, while the other bytes must be exactly 0, so
        // leftovers of the fill or of an earlier read are caught.
        for (int k = 0; k < KEYBOARD_STATE_SIZE; ++k) {
            bool held = false;
            for (uint8_t key : keys) held = held || key == k;
            if (held ? !(table[k] & KEY_DOWN_BIT) : table[k] != 0) return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(Keyboard, ReleaseBeforeInitDoesNothingAndReadsAreRefused) {
    EXPECT_EQ(dinput_object, nullptr);
    EXPECT_EQ(keyboard_device, nullptr);
    // Releasing with nothing open must be harmless, as SetUp and TearDown both do it around tests
    // that never call keyboard_init.
    keyboard_release();
    EXPECT_EQ(dinput_object, nullptr);
    EXPECT_EQ(keyboard_device, nullptr);
    EXPECT_FALSE(platform::keys_open_now());
    platform::key_event(platform::SCAN_LEFT, true);
    EXPECT_EQ(keyboard_read(table), 0);
    EXPECT_TRUE(table_is(0x55));
}

TEST_F(Keyboard, InitOpensTheDeviceAndReleaseClosesIt) {
    ASSERT_EQ(keyboard_init(), 1);
    EXPECT_NE(dinput_object, nullptr);
    EXPECT_NE(keyboard_device, nullptr);
    EXPECT_TRUE(platform::keys_open_now());
    keyboard_release();
    EXPECT_EQ(dinput_object, nullptr);
    EXPECT_EQ(keyboard_device, nullptr);
    EXPECT_FALSE(platform::keys_open_now());
    EXPECT_EQ(keyboard_read(table), 0);
}

TEST_F(Keyboard, NoKeyHeldGivesAllZeroAndHeldKeysCarryTheDownBit) {
    ASSERT_EQ(keyboard_init(), 1);
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(table_is(0));

    platform::key_event(platform::SCAN_LEFT, true);
    // One press event is enough for several reads: a read reports the key as held until its
    // release event comes and does not use the press up.
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_EQ(keyboard_read(table), 1);
        EXPECT_TRUE(only_held({DIK_LEFT})) << frame;
    }
    // The literal index pins where Left sits in the table, apart from the DIK_LEFT constant.
    EXPECT_EQ(table[0xCB] & KEY_DOWN_BIT, KEY_DOWN_BIT);

    platform::key_event(platform::SCAN_SPACE, true);
    platform::key_event(platform::SCAN_UP, true);
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(only_held({DIK_LEFT, DIK_SPACE, DIK_UP}));

    platform::key_event(platform::SCAN_LEFT, false);
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(only_held({DIK_SPACE, DIK_UP}));
}

TEST_F(Keyboard, ATapBetweenTwoReadsIsSeenByOneRead) {
    ASSERT_EQ(keyboard_init(), 1);
    // Both events come before the read, so the key is already up by then. The read must still
    // report it once, or a quick tap would be lost between two frames, and the next read must be
    // clear.
    platform::key_event(platform::SCAN_RETURN, true);
    platform::key_event(platform::SCAN_RETURN, false);
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(only_held({DIK_RETURN}));
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(table_is(0));

    // Two taps of Space between reads are still one frame held; a third after the read is another.
    platform::key_event(platform::SCAN_SPACE, true);
    platform::key_event(platform::SCAN_SPACE, false);
    platform::key_event(platform::SCAN_SPACE, true);
    platform::key_event(platform::SCAN_SPACE, false);
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(only_held({DIK_SPACE}));
    platform::key_event(platform::SCAN_SPACE, true);
    platform::key_event(platform::SCAN_SPACE, false);
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(only_held({DIK_SPACE}));
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(table_is(0));
}

TEST_F(Keyboard, AFailedReadLeavesTheTableAsItWas) {
    ASSERT_EQ(keyboard_init(), 1);
    // Down is held in the last good table, so a failed read that cleared or partly rewrote it
    // would differ from the copy.
    platform::key_event(platform::SCAN_DOWN, true);
    ASSERT_EQ(keyboard_read(table), 1);
    uint8_t before[KEYBOARD_STATE_SIZE];
    std::memcpy(before, table, sizeof table);

    platform::set_keys_lost(true);
    // Events go on being recorded while the device is lost. Down's release and C's press are
    // therefore both seen by the first read after it is given back.
    platform::key_event(platform::SCAN_DOWN, false);
    platform::key_event(platform::SCAN_C, true);
    EXPECT_EQ(keyboard_read(table), 0);
    EXPECT_EQ(std::memcmp(before, table, sizeof table), 0);
    EXPECT_EQ(keyboard_read(nullptr), 0);

    // Given back, the device is read again, with what happened meanwhile.
    platform::set_keys_lost(false);
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(only_held({DIK_C}));
}

TEST_F(Keyboard, ADeviceTheSystemClosedIsAcquiredAgain) {
    ASSERT_EQ(keyboard_init(), 1);
    // Closes the keys behind the keyboard code's back, without keyboard_release. The next read has
    // to open them again by itself and still report Q, pressed in between, in that same call.
    platform::keys_close();
    platform::key_event(platform::SCAN_Q, true);
    ASSERT_EQ(keyboard_read(table), 1);
    EXPECT_TRUE(only_held({DIK_Q}));
    EXPECT_TRUE(platform::keys_open_now());
}
