// A fresh sound table and device on the virtual clock for every test, and a folder for its files.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "audio/sound.h"
#include "audio_fixtures.h"
#include "platform/services/clock.h"

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::use_virtual_clock(true);
        sound_first_init = 1;  // as at program start
        ASSERT_EQ(sound_init(), 1);
    }
    void TearDown() override {
        sound_stop_all();
        sound_delete_all();
        sound_shutdown();
        platform::use_virtual_clock(false);
    }

    int load(const std::string& bytes, const std::string& name = "sound.wav") {
        return sound_load_wav(dir.write(name, bytes).c_str(), SOUND_BUFFER_FLAGS);
    }
    static void run_ms(uint32_t ms) { platform::advance_virtual_clock(ms); }
    // Plays the sound once from now: still playing 10 ms before `ms` have passed, over 10 ms after.
    static void expect_plays_for(int id, uint32_t ms) {
        EXPECT_EQ(sound_play(id, 0), 1);
        run_ms(ms - 10);
        EXPECT_EQ(sound_status(id), SOUND_STATUS_PLAYING) << "ended before " << ms << " ms";
        run_ms(20);
        EXPECT_EQ(sound_status(id), 0) << "still playing after " << ms << " ms";
    }

    TempDir dir;
};

constexpr int SAMPLES_PER_SECOND = 22050;
