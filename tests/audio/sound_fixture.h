// A fresh sound table and device on the virtual clock for every test, and a folder for its files.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "audio/sound.h"
#include "audio_fixtures.h"
#include "platform/backend.h"
#include "platform/clock.h"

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

constexpr int kSamplesPerSecond = 22050;

// A headless backend with the given options (--audio-out, --soundfont) for one test; the plain
// options come back afterwards, as the audio calls read them on every start.
class HeadlessBackend {
public:
    explicit HeadlessBackend(platform::Options options) {
        options.headless = true;
        std::string error;
        if (!platform::backend_open(options, &error)) ADD_FAILURE() << error;
    }
    ~HeadlessBackend() {
        platform::Options plain;
        plain.headless = true;
        std::string error;
        platform::backend_open(plain, &error);
        platform::backend_close();
    }
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;
};
