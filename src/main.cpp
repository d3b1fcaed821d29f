// The command line: picks a backend and runs the game.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <variant>

#include "platform/backend.h"
#include "platform/desktop/notices.h"
#include "platform/desktop/player_controls.h"
#include "platform/services/data_folder.h"
#include "platform/services/file_writer.h"
#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/recorder.h"
#include "platform/services/setting_table.h"
#include "platform/services/settings_file.h"
#include "shell/main_loop.h"
#include "shell/start_options.h"
#include "shell/trace.h"

namespace {

// Turns the command line into options, prepares the run and hands over to the game loop. Arguments
// are parsed once to catch mistakes and to serve the help and version options; when a settings
// file applies, they are parsed again on top of it, so the command line wins. Paths become
// absolute during parsing, because the program then changes into its data folder. Start-up
// problems are refused before the trace, the recorder and the backend open, in that order. After
// the game ends, the outputs are closed before write failures are checked. The exit code is 2 for
// a wrong command line, 1 for a failed start or write, and otherwise the game's own result.
const char* const USAGE_TOP =
    "Usage: brindleway [options]\n"
    "\n"
    "A three-level arcade game: ride the street, climb the flooding building, outwit the robots.\n"
    "\n"
    "Window:\n";
// After the settings' own flags (the setting table's help lines).
const char* const USAGE_REST =
    "  --assets DIR           read the game's files from DIR (or set BRINDLEWAY_DATA; default: the\n"
    "                         current folder when it holds them, else the installed ones)\n"
    "  --seed S               lay out the street from seed S instead of the time\n"
    "\n"
    "Settings (scale, full screen, volumes, mute, pause on focus loss, game speed, SoundFont):\n"
    "  --config FILE          read and save the settings in FILE (default:\n"
    "                         $XDG_CONFIG_HOME/brindleway/brindleway.ini; headless runs read none)\n"
    "  --no-config            read and save no settings file\n"
    "  --record FILE          write this window session as an input script, for --headless --input\n"
    "\n"
    "Headless runs (no window, virtual clock):\n"
    "  --headless             run without a window or sound card\n"
    "  --frames N             stop after N frames\n"
    "  --input SCRIPT         scripted input: 'FRAME down|up KEY' or 'FRAME click X Y' per line\n"
    "  --capture DIR          write PNG screenshots into DIR, named by frame number\n"
    "  --capture-at F,F,...   ... of these frames\n"
    "  --capture-every K      ... of every K-th frame\n"
    "  --trace FILE           one JSON line of game state per frame\n"
    "  --audio-out FILE.wav   write the mixed sound as a WAV file\n"
    "  --realtime             wait for real time between frames\n"
    "  --pixel-format 15|16   the display's 16-bit layout (5:5:5 or 5:6:5)\n"
    "\n"
    "  --version              print the game's version\n"
    "  --help                 show this text\n";

// The settings' help lines come from the setting table, so a row added there with a flag appears
// in this text without a change here. Rows without a flag are passed over.
void print_usage() {
    std::fputs(USAGE_TOP, stdout);
    for (const platform::SettingRow& row : platform::setting_rows())
        if (row.flag) std::fputs(row.help, stdout);
    std::fputs(USAGE_REST, stdout);
}

// Reads a whole decimal number between low and high, both included. Missing or empty text,
// trailing characters as in "12x", and numbers too large for long give false, and *out then keeps
// its old value.
bool parse_int(const char* text, long low, long high, int* out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    // The range is tested while the value is still a long, so the cast to int below cannot lose
    // anything when the bounds fit an int.
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    *out = static_cast<int>(value);
    return true;
}

// Splits the text at commas and appends each number to *frames: "5,60" adds 5, then 60. An empty
// item, as in "5,,6" or after a trailing comma, makes the whole list invalid, though the numbers
// before it have already been appended.
bool parse_frame_list(const char* text, std::vector<int>* frames) {
    std::string list = text ? text : "";
    if (list.empty()) return false;
    size_t start = 0;
    // The test is <= so that a trailing comma still gives one last, empty item, which parse_int()
    // refuses.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int frame = 0;
        if (!parse_int(item.c_str(), 1, INT_MAX, &frame)) return false;
        frames->push_back(frame);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

// The first file the game reads: a folder that holds it holds the game's files.
constexpr const char* FIRST_GAME_FILE = "menu.bmp";

// Gives an empty string when the folder cannot be read, for instance when its path does not fit in
// PATH_MAX.
std::string current_folder() {
    char here[PATH_MAX];
    return getcwd(here, sizeof here) ? here : "";
}

// A path given on the command line, made absolute before the game moves to its data folder.
std::string absolute(const std::string& path) {
    // An empty path means "not given" to the checks that follow, so it must stay empty.
    if (path.empty()) return path;
    // Passing an error code keeps absolute() from throwing when the current folder cannot be read;
    // the path is then returned as it was given.
    std::error_code no_current_folder;
    const std::filesystem::path whole = std::filesystem::absolute(path, no_current_folder);
    return no_current_folder ? path : whole.string();
}

// The folder of the game's files: named by --assets or BRINDLEWAY_DATA, else found.
std::string data_folder(const std::string& assets_option) {
    platform::DataFolderSearch search;
    search.named = assets_option;
    const char* from_environment = std::getenv("BRINDLEWAY_DATA");
    // --assets takes precedence over the environment variable. An empty variable leaves the name
    // empty, the same as when it is not set.
    if (search.named.empty() && from_environment) search.named = absolute(from_environment);
    search.current = current_folder();
    search.program = platform::program_file();
    search.data_from_program = BRINDLEWAY_DATA_FROM_PROGRAM;
    search.marker = FIRST_GAME_FILE;
    return platform::find_data_folder(search);
}

// What one command line asks for. The options member is what the backend is opened with; the other
// fields are used by main() and its helpers. An empty string means that the option was not given.
struct Command {
    platform::Options options;
    std::string assets;
    bool help = false;
    bool version = false;
    bool no_config = false;
    std::string config;
    std::string record;
};

// The settings file this run reads and saves: --config's, none, or (in a window) the player's own.
std::string settings_path(int argc, char** argv) {
    std::string path;
    bool headless = false, none = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // The argument after --config is consumed here as its value. When the option is repeated,
        // the last one counts.
        if (arg == "--config" && i + 1 < argc) path = absolute(argv[++i]);
        if (arg == "--no-config") none = true;
        if (arg == "--headless") headless = true;
    }
    if (none) return "";
    // A headless run does not fall back to the player's own settings file, so its result does not
    // depend on them; one named with --config is still used.
    if (path.empty() && !headless) path = platform::default_settings_path();
    return path;
}

// Fills *command from the arguments, or returns false with one line in *error. It also sets the
// global seed when --seed is given. Settings flags are looked up in the table first, then the
// fixed options are compared by name, and the rules between options are checked last.
bool parse(int argc, char** argv, Command* command, std::string* error) {
    platform::Options& o = command->options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Checks that a value follows and steps i past it, so the loop does not read that value as
        // an option. Options without a value must not call this.
        auto needs_value = [&](const std::string& what) {
            if (!value) {
                *error = arg + " needs " + what;
                return false;
            }
            ++i;
            return true;
        };
        // Reads value without a null check, so it may be called only after needs_value() has
        // succeeded. It returns false so that callers can return its result directly.
        auto bad_value = [&](const std::string& what) {
            *error = "bad value '" + std::string(value) + "' for " + arg + " (" + what + ")";
            return false;
        };
        if (const platform::SettingRow* row = platform::setting_with_flag(arg)) {
            // A yes/no flag takes no value: naming it sets it to true.
            if (platform::is_yes_no(*row)) {
                platform::set_setting(*row, "true", &o);
                continue;
            }
            const bool path = platform::is_path(*row);
            if (!needs_value(path ? "a path" : row->choices[0] != 0 ? platform::setting_wants(*row) : "a number"))
                return false;
            // A path setting is written straight to its field through the table's member pointer,
            // which lets it be made absolute first; other settings go through set_setting(), which
            // can refuse the value.
            if (path)
                o.*std::get<std::string platform::Settings::*>(row->field) = absolute(value);
            else if (!platform::set_setting(*row, value, &o))
                return bad_value(platform::setting_wants(*row));
        } else if (arg == "--help" || arg == "-h") {
            command->help = true;
        } else if (arg == "--version") {
            command->version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--no-config") {
            command->no_config = true;
        } else if (arg == "--realtime") {
            o.realtime = true;
        } else if (arg == "--frames") {
            if (!needs_value("a number")) return false;
            // 0 is accepted and counts as given, since the check below treats any count from 0 up
            // as a set option.
            if (!parse_int(value, 0, INT_MAX, &o.frames)) return bad_value("a whole number of frames");
        } else if (arg == "--seed") {
            if (!needs_value("a number")) return false;
            char* end = nullptr;
            errno = 0;
            unsigned long seed = std::strtoul(value, &end, 10);
            // strtoul accepts a minus sign and wraps the number round, so a leading minus is
            // refused separately. The upper limit matters where unsigned long is wider than the 32
            // bits the seed is stored in.
            if (errno != 0 || *end != '\0' || value[0] == '-' || seed > 0xFFFFFFFFul)
                return bad_value("a whole number from 0 to 4294967295");
            // A fixed seed keeps a replayed recording from replacing it with its own, and a new
            // recording from taking one from the clock.
            start_seed_fixed = true;
            start_seed = static_cast<uint32_t>(seed);
        } else if (arg == "--capture-every") {
            if (!needs_value("a number")) return false;
            if (!parse_int(value, 1, INT_MAX, &o.capture_every)) return bad_value("a whole number above 0");
        } else if (arg == "--capture-at") {
            if (!needs_value("a list of frames")) return false;
            if (!parse_frame_list(value, &o.capture_at)) return bad_value("frame numbers from 1, separated by commas");
        } else if (arg == "--pixel-format") {
            if (!needs_value("15 or 16")) return false;
            if (!parse_int(value, 15, 16, &o.pixel_format)) return bad_value("15 or 16");
        } else if (arg == "--input" || arg == "--capture" || arg == "--trace" || arg == "--audio-out" ||
                   arg == "--assets" || arg == "--config" || arg == "--record") {
            if (!needs_value("a path")) return false;
            std::string path = absolute(value);
            if (arg == "--input") o.input_script = path;
            if (arg == "--capture") o.capture_dir = path;
            if (arg == "--trace") o.trace_file = path;
            if (arg == "--audio-out") o.audio_out = path;
            if (arg == "--assets") command->assets = path;
            if (arg == "--config") command->config = path;
            if (arg == "--record") command->record = path;
        } else {
            *error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // The rules between options are checked after the loop, so the order in which the options were
    // typed does not matter.
    if (command->no_config && !command->config.empty()) {
        *error = "--config and --no-config cannot go together";
        return false;
    }
    // --trace, --audio-out and --pixel-format are not part of this test, so a window run accepts
    // them too.
    bool headless_only = o.frames >= 0 || !o.input_script.empty() || !o.capture_dir.empty() || o.realtime ||
                         !o.capture_at.empty() || o.capture_every > 0;
    if (headless_only && !o.headless) {
        *error = "--frames, --input, --capture and --realtime need --headless";
        return false;
    }
    if (o.headless && !command->record.empty()) {
        *error = "--record records a window session; a headless run replays one with --input";
        return false;
    }
    // A capture needs both a folder and a choice of frames; this check and the next refuse either
    // one without the other.
    if (!o.capture_dir.empty() && o.capture_at.empty() && o.capture_every == 0) {
        *error = "--capture needs --capture-at or --capture-every";
        return false;
    }
    if (o.capture_dir.empty() && (!o.capture_at.empty() || o.capture_every > 0)) {
        *error = "--capture-at and --capture-every need --capture DIR";
        return false;
    }
    return true;
}

// The recorder's callback for a recording that stops. The log gets the full message, the on-screen
// notice just the part after the last ": ". A message ending in ": No space left on device" shows
// as "Recording stopped: No space left on device".
void recording_stopped(const std::string& why) {
    platform::log_warning("%s; the recording stopped", why.c_str());
    const std::string notice = "Recording stopped: " + why.substr(why.rfind(": ") + 2);
    platform::show_notice(notice.c_str());
}

// Whether the files of the run are the same (device and inode); false when either is missing.
bool same_file(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    // stat follows links, so two different names for one file are recognised. An output that does
    // not exist yet cannot match, and neither can something that is not a regular file, so a
    // device such as /dev/null may be named on both sides.
    return !a.empty() && !b.empty() && stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
           S_ISREG(first.st_mode) && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// What is refused before anything is read or written: an input also named as an output (2), an
// input that is no file, a capture folder that is a file, an output that cannot be made, and a
// damaged recording (1). Each with its one line.
int start_problem(const Command& command, const std::string& settings) {
    const platform::Options& o = command.options;
    const std::pair<const char*, std::string> inputs[] = {{"--input", o.input_script}, {"--soundfont", o.soundfont}};
    // The settings file counts as an output because it may be saved when the game ends. It is
    // listed as --config even when its path is the default one.
    const std::pair<const char*, std::string> outputs[] = {
        {"--trace", o.trace_file}, {"--audio-out", o.audio_out}, {"--record", command.record}, {"--config", settings}};
    for (const auto& [input_option, input] : inputs)
        for (const auto& [output_option, output] : outputs)
            if (same_file(input, output)) {
                // This check comes first because opening an output could destroy the input before
                // it has been read.
                platform::log_error("%s and %s name the same file %s; name another file to write", input_option,
                                    output_option, input.c_str());
                return 2;
            }
    if (!o.input_script.empty()) {
        if (const char* problem = platform::not_a_file(o.input_script)) {
            platform::log_error("the input script %s %s", o.input_script.c_str(), problem);
            return 1;
        }
    }
    struct stat info {};
    // A path that does not exist makes stat fail and passes on to the mkdir below.
    if (!o.capture_dir.empty() && stat(o.capture_dir.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        platform::log_error("the capture folder %s is not a folder; name a folder for --capture",
                            o.capture_dir.c_str());
        return 1;
    }
    // A folder that already exists is used as it is. mkdir makes just the last part of the path,
    // so a missing parent folder ends the run here.
    if (!o.capture_dir.empty() && mkdir(o.capture_dir.c_str(), 0755) != 0 && errno != EEXIST) {
        platform::log_error("cannot make the capture folder %s: %s", o.capture_dir.c_str(), std::strerror(errno));
        return 1;
    }
    if (!o.audio_out.empty()) {
        // Opening the audio file now makes a path that cannot be written end the run before any
        // frame is played.
        platform::FileWriter probe;
        if (!probe.open(o.audio_out, "cannot write the audio file")) {
            platform::log_error("%s", probe.error().c_str());
            return 1;
        }
    }
    // A recording names its seed, so its replay lays out the same street.
    if (!start_seed_fixed && !o.input_script.empty()) {
        platform::RecordingHeader header;
        std::string error;
        if (!platform::read_recording_header(o.input_script, &header, &error)) {
            platform::log_error("the recording %s, %s", o.input_script.c_str(), error.c_str());
            return 1;
        }
        // A script without a recording header leaves the seed unfixed, so the replay is not tied
        // to one street.
        start_seed_fixed = header.recorded;
        start_seed = header.seed;
        // A different version is reported but does not stop the replay.
        if (header.recorded && header.version != BRINDLEWAY_VERSION)
            platform::log_warning("%s was recorded by brindleway %s, this is %s: its replay may differ",
                                  o.input_script.c_str(), header.version.c_str(), BRINDLEWAY_VERSION);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Command command;
    std::string error;
    if (!parse(argc, argv, &command, &error)) {
        platform::log_error("%s (see --help)", error.c_str());
        return 2;
    }
    // Help and version are answered before the settings file or the data folder is touched, so
    // they work without either.
    if (command.help) {
        print_usage();
        return 0;
    }
    if (command.version) {
        std::puts("brindleway " BRINDLEWAY_VERSION);
        return 0;
    }
    // The settings file first, then the command line again over it.
    const std::string settings = settings_path(argc, argv);
    if (!settings.empty()) {
        // Starting from an empty Command keeps the second parse from adding to the first:
        // "--capture-at 5,6" would otherwise list frames 5, 6, 5, 6. The settings are read between
        // the two, so options from the command line replace them.
        command = Command{};
        std::vector<std::string> warnings;
        platform::read_settings(settings, &command.options, &warnings);
        for (const std::string& warning : warnings) platform::log_warning("%s", warning.c_str());
        parse(argc, argv, &command, &error);
    }
    const platform::Options& o = command.options;
    // game_speed is a percentage and must not be 0: 200 halves the time per turn and 50 doubles
    // it. Multiplying before dividing keeps the whole-number division from losing more than the
    // last fraction.
    turn_period_ms = FRAME_PERIOD_MS * 100 / static_cast<uint32_t>(o.game_speed);
    const std::string data = data_folder(command.assets);
    // From here relative file names refer to the data folder. An empty result means there is no
    // folder to change to, and the run stays where it is.
    if (!data.empty() && chdir(data.c_str()) != 0) {
        platform::log_error("cannot open the asset folder %s: %s", data.c_str(), std::strerror(errno));
        return 1;
    }
    if (const int problem = start_problem(command, settings)) return problem;
    if (!o.trace_file.empty()) {
        // The trace opens before the backend, so a trace file that cannot be written is reported
        // before the backend opens.
        if (!trace_open(o.trace_file.c_str(), &error)) {
            platform::log_error("%s", error.c_str());
            return 1;
        }
        platform::set_frame_observer(trace_frame);
    }
    if (!command.record.empty()) {
        // Without a fixed seed, one is taken from the clock and fixed at once, so the header names
        // the seed that this session plays with.
        if (!start_seed_fixed) start_seed = static_cast<uint32_t>(std::time(nullptr));
        start_seed_fixed = true;
        const std::string header = "# brindleway " BRINDLEWAY_VERSION " recording, seed " + std::to_string(start_seed) +
                                   "\n# replay: brindleway --headless --input THIS-FILE [--trace FILE]\n";
        if (!platform::recorder_open(command.record, header, recording_stopped, &error)) {
            platform::log_error("%s", error.c_str());
            return 1;
        }
    }
    // Set before the backend opens. A headless run uses no sound card but can still have a WAV
    // path.
    start_audio = {.sound_card = !o.headless, .wav_path = o.audio_out, .soundfont = o.soundfont};
    if (!platform::backend_open(o, &error)) {
        platform::log_error("%s", error.c_str());
        // The trace is already open at this point, so a failed start has to give it up explicitly.
        trace_abandon();
        return 1;
    }
    int result = game_main();
    platform::backend_close();
    // A failed save is logged and the shutdown goes on, so the recorder and the trace are still
    // closed.
    if (!settings.empty() && !platform::save_changed_settings(settings, &error))
        platform::log_error("%s", error.c_str());
    // Both files are closed before write_failure() is asked, so an error that shows up only on
    // closing still counts in the exit code.
    platform::recorder_close();
    trace_close();
    // A file of the run that could not be written whole ends it with 1.
    if (const char* failure = platform::write_failure()) {
        platform::log_error("%s", failure);
        return 1;
    }
    return result;
}
