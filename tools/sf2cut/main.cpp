// sf2cut WHOLE.sf2 CUT.sf2 TRACK.mid...: writes the SoundFont with only the presets the tracks play.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "soundfont_cut.h"

namespace {

// A file that won't open leaves the stream failed and gives false; an empty one gives true with no
// bytes, so an empty SoundFont is turned down later, by cut().
bool read(const char* path, std::string* bytes) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    *bytes = text.str();
    return in.good() || in.eof();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: sf2cut WHOLE.sf2 CUT.sf2 TRACK.mid...\n");
        return 2;
    }
    std::string whole, cut, error;
    if (!read(argv[1], &whole)) {
        std::fprintf(stderr, "sf2cut: cannot read %s: name an existing SoundFont\n", argv[1]);
        return 1;
    }
    // argv[3] lands in tracks[0], which presets_played() calls "track 1" in its errors.
    std::vector<std::string> tracks(argc - 3);
    for (int i = 3; i < argc; ++i) {
        if (!read(argv[i], &tracks[i - 3])) {
            std::fprintf(stderr, "sf2cut: cannot read %s: name an existing MIDI file\n", argv[i]);
            return 1;
        }
    }
    std::vector<soundfont_cut::PresetId> presets;
    if (!soundfont_cut::presets_played(tracks, &presets, &error)) {
        std::fprintf(stderr, "sf2cut: %s: name the game's music files\n", error.c_str());
        return 1;
    }
    if (!soundfont_cut::cut(whole, presets, &cut, &error)) {
        std::fprintf(stderr, "sf2cut: %s: %s: name a whole General MIDI SoundFont\n", argv[1], error.c_str());
        return 1;
    }
    // Opening truncates CUT.sf2, so it waits until the cut has succeeded: a failure before this
    // leaves an earlier file as it was.
    std::ofstream out(argv[2], std::ios::binary);
    out.write(cut.data(), static_cast<std::streamsize>(cut.size()));
    // A failed open or write leaves the stream failed, and flushing pushes out buffered bytes, so
    // a full disk shows here while the exit code can still tell.
    if (!out.flush()) {
        std::fprintf(stderr, "sf2cut: cannot write %s: check the folder exists and has room\n", argv[2]);
        return 1;
    }
    std::printf("sf2cut: %zu presets, %zu of %zu bytes\n", presets.size(), cut.size(), whole.size());
    return 0;
}
