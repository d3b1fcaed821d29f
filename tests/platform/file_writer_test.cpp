// What the game writes when the disk fails it: every writer says the real cause, leaves no partial
// file and keeps the file that was there; a recording stops and says so, a WAV notes the failure.
#include "platform/services/file_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/services/png_writer.h"
#include "platform/services/recorder.h"
#include "platform/services/wav_writer.h"
#include "platform/testing.h"

namespace {

namespace fs = std::filesystem;

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string recording_stopped_because;
void recording_stopped(const std::string& why) { recording_stopped_because = why; }

// Writes the file at path as the game does; the line that says why it failed, or empty.
using Writer = std::function<std::string(const std::string& path)>;

std::string write_recording(const std::string& path) {
    recording_stopped_because.clear();
    std::string error;
    if (!platform::recorder_open(path, "# a recording\n", recording_stopped, &error)) return error;
    for (int turn = 1; turn < 200 && recording_stopped_because.empty(); ++turn) {
        platform::recorder_turn_done(turn);
        platform::record_key("UP", turn % 2 == 0);
    }
    platform::record_click(3, 4);  // nothing once stopped
    platform::recorder_close();
    return recording_stopped_because;
}

std::string write_picture(const std::string& path) {
    std::vector<uint16_t> pixels(64 * 48);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
    std::string error;
    platform::write_png(path, pixels.data(), 64, 48, 64 * 2, 16, &error);
    return error;
}

std::string write_sound(const std::string& path) {
    platform::clear_write_failure();
    platform::WavWriter wav;
    if (!platform::wav_writer_open(&wav, path.c_str(), 44100, 2)) return wav.file.error();
    const std::vector<int16_t> block(2048, 1000);
    for (int i = 0; i < 20; ++i) platform::wav_writer_append(&wav, block.data(), static_cast<int>(block.size()));
    platform::wav_writer_close(&wav);
    const char* failure = platform::write_failure();
    return failure ? failure : "";
}

TEST(FileWriter, AFailedWriteSaysWhyLeavesNoPartialFileAndKeepsTheOldOne) {
    const struct {
        const char* name;
        Writer write;
        const char* says;
    } writers[] = {
        {"a recording", write_recording, "cannot write the recording "},
        {"a picture", write_picture, "cannot write the picture "},
        {"a WAV", write_sound, "cannot write the audio file "},
    };
    const std::string dir = fs::temp_directory_path() / ("brindleway-writes-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        // A device that is always full, written in place.
        EXPECT_EQ(w.write("/dev/full"), std::string(w.says) + "/dev/full: No space left on device");
        // A disk that fills after a few bytes, under a file there before.
        const std::string path = dir + "/file";
        std::ofstream(path) << "old";
        platform::set_write_fault(ENOSPC, 100);
        const std::string said = w.write(path);
        platform::set_write_fault(0, 0);
        EXPECT_EQ(said, std::string(w.says) + path + ": No space left on device");
        EXPECT_EQ(read_all(path), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "a temporary file was left";
        // And with room, the whole file.
        EXPECT_EQ(w.write(path), "");
        EXPECT_GT(fs::file_size(path), 100u);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);
        fs::remove(path);
    }
    platform::clear_write_failure();
    fs::remove_all(dir);
}

}  // namespace
