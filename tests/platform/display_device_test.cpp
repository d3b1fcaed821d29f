// The display hands each shown frame to the sink the backend set, and keeps it as the last frame
// whether or not a sink takes it.
#include "platform/services/display_device.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A recording sink copies its arguments and a running call count into file-level state, which the
// tests compare with the frame they presented. The fixture clears that record and opens a 64 x 48
// display before each test, and a test then sets the sink it needs before presenting.
struct Handed {
    const uint16_t* pixels = nullptr;
    int pitch = 0, width = 0, height = 0, pixel_format = 0, calls = 0;
};
Handed handed;
bool sink_answer = true;

bool record_frame(const uint16_t* pixels, int pitch, int width, int height, int pixel_format) {
    // The new record is built before it is assigned, so handed.calls still holds the old count and
    // the total carries on.
    handed = Handed{pixels, pitch, width, height, pixel_format, handed.calls + 1};
    return sink_answer;
}

class DisplayDevice : public ::testing::Test {
protected:
    void SetUp() override {
        handed = Handed{};
        frame = platform::surface_new(64, 48);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(platform::display_open(64, 48));
    }
    void TearDown() override {
        // The sink and pixel format belong to the platform and not to the fixture, so they would
        // otherwise carry over into the next test.
        platform::set_frame_sink(nullptr);
        platform::set_display_pixel_format(16);
        platform::display_close();
        platform::surface_free(frame);
    }
    platform::PixelSurface* frame = nullptr;
};

TEST_F(DisplayDevice, HandsTheFrameToTheSinkAndAnswersWhatTheSinkAnswers) {
    platform::set_display_pixel_format(15);
    platform::set_frame_sink(record_frame);
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        sink_answer = answer;
        EXPECT_EQ(platform::display_present(frame), answer);
    }
    int pitch = 0;
    const uint16_t* pixels = platform::lock_pixels(frame, &pitch);
    platform::unlock_pixels(frame);
    EXPECT_EQ(handed.calls, 2);
    // The pointer is compared as an address and not read, so the earlier unlock does no harm.
    EXPECT_EQ(handed.pixels, pixels);
    EXPECT_EQ(handed.pitch, pitch);
    EXPECT_EQ(handed.width, 64);
    EXPECT_EQ(handed.height, 48);
    EXPECT_EQ(handed.pixel_format, 15);
    int width = 0, height = 0, kept_pitch = 0;
    // The loop ended with the sink answering false, so this is the refused frame. Equal pointers
    // also show that the frame's own pixels are handed back, not a copy.
    EXPECT_EQ(platform::last_frame(&width, &height, &kept_pitch), pixels) << "a refused frame is still the one shown";
}

TEST_F(DisplayDevice, WithoutASinkTheFrameIsOnlyKeptAndAClosedDisplayHandsOnNothing) {
    EXPECT_TRUE(platform::display_present(frame));
    int width = 0, height = 0, pitch = 0;
    EXPECT_NE(platform::last_frame(&width, &height, &pitch), nullptr);
    EXPECT_EQ(width, 64);

    platform::set_frame_sink(record_frame);
    platform::display_close();
    EXPECT_FALSE(platform::display_present(frame));
    EXPECT_FALSE(platform::display_present(nullptr));
    EXPECT_EQ(handed.calls, 0);
}

}  // namespace
