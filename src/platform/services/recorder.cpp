#include "platform/services/recorder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/services/file_writer.h"

namespace platform {
namespace {

FileWriter file;
void (*stopped)(const std::string& why) = nullptr;
int next_turn = 1;

// A write that failed ends the recording: what it held goes, and the game plays on. Each line goes to the file at once,
// so a failure shows when it happens.
void check_written() {
    if (file.flush()) return;
    const std::string why = file.error();
    file.abandon();
    if (stopped) stopped(why);
}

// The first line of a recording: "# brindleway VERSION recording, seed N".
bool read_header_line(const std::string& line, RecordingHeader* header) {
    char version[64], rest[2];
    unsigned long long seed = 0;
    int end = 0;
    if (std::sscanf(line.c_str(), "# brindleway %63s recording, seed %llu%n%1s", version, &seed, &end, rest) != 2)
        return false;
    const char* digits = line.c_str() + line.rfind(' ') + 1;
    if (seed > 0xFFFFFFFFull || *digits < '0' || *digits > '9' || line.size() != static_cast<size_t>(end)) return false;
    header->seed = static_cast<uint32_t>(seed);
    header->version = version;
    return true;
}

}  // namespace

bool recorder_open(const std::string& path, const std::string& header, void (*on_stop)(const std::string& why),
                   std::string* error) {
    file.abandon();
    stopped = on_stop;
    // The header goes out at once, so a file that cannot be written is refused at the start.
    if (!file.open(path, "cannot write the recording") || !file.write(header.data(), header.size()) || !file.flush()) {
        *error = file.error();
        file.abandon();
        return false;
    }
    next_turn = 1;
    return true;
}

bool recorder_close() {
    if (!file.is_open()) return true;
    if (file.commit()) return true;
    if (stopped) stopped(file.error());
    return false;
}

void recorder_turn_done(int turn) { next_turn = turn + 1; }

void record_key(const char* name, bool down) {
    if (!file.is_open()) return;
    std::fprintf(file.stream(), "%d %s %s\n", next_turn, down ? "down" : "up", name);
    check_written();
}

void record_click(int x, int y) {
    if (!file.is_open()) return;
    std::fprintf(file.stream(), "%d click %d %d\n", next_turn, x, y);
    check_written();
}

bool read_recording_header(const std::string& path, RecordingHeader* header, std::string* error) {
    *header = RecordingHeader{};
    std::FILE* in = std::fopen(path.c_str(), "r");
    if (!in) return true;  // the script's own reading says why
    char text[256] = "";
    std::string first, second;
    if (std::fgets(text, sizeof text, in)) first = text;
    if (std::fgets(text, sizeof text, in)) second = text;
    std::fclose(in);
    for (std::string* line : {&first, &second})
        while (!line->empty() && (line->back() == '\n' || line->back() == '\r')) line->pop_back();
    // What the recorder writes, whole or in part, marks the file as a recording.
    const bool recording = first.rfind("# brindleway", 0) == 0 || second.rfind("# replay: brindleway", 0) == 0 ||
                           (first.rfind('#', 0) == 0 && first.find("recording") != std::string::npos);
    if (!recording) return true;
    header->recorded = true;
    if (read_header_line(first, header)) return true;
    *error = "line 1 should read '# brindleway VERSION recording, seed N' but reads '" + first +
             "'; give --seed to replay it anyway";
    return false;
}

}  // namespace platform
