// The program as a user starts it: options, exit codes, headless runs and their files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "trace_reader.h"

namespace {

// An exit_code of -1 means that the shell could not be started or did not end by exiting, so it
// matches none of the codes the tests expect.
struct ProgramRun {
    int exit_code;
    std::string out;  // standard output and error together
};

// A shell command line, its output and error together.
ProgramRun run_shell(const std::string& command) {
    ProgramRun result{-1, {}};
    // popen hands over standard output alone. Error output arrives because the commands themselves
    // end in or contain 2>&1, so a new caller has to add that too.
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) result.out.append(chunk, n);
    // pclose waits for the shell to end and gives a wait status, not an exit code. The pipe has
    // been read to its end by then, so the command cannot be stuck on a full pipe.
    int status = pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Both strings go to the shell unquoted. The environment part is pasted in front of the program,
// so it may be a variable assignment, an env command or even "cd somewhere &&"; paths with spaces
// need their own quotes.
ProgramRun run(const std::string& arguments, const std::string& environment = "") {
    return run_shell(environment + " '" BRINDLEWAY_GAME_BINARY "' " + arguments + " 2>&1");
}

// Counts line ends, so a message without a closing newline counts as no line and fails the tests
// that ask for exactly one.
int lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// mkdtemp writes the chosen name into its argument, which therefore has to be a writable array.
// The returned string is a copy that outlives it. The folder stays until the calling test removes
// it.
std::string temp_dir() {
    char tmpl[] = "/tmp/brindleway-cli-XXXXXX";
    return mkdtemp(tmpl);
}

TEST(CommandLine, HelpListsEveryOption) {
    ProgramRun r = run("--help");
    EXPECT_EQ(r.exit_code, 0);
    for (const char* option : {"--headless",  "--frames",     "--version",       "--input",           "--seed",
                               "--capture",   "--capture-at", "--capture-every", "--trace",           "--audio-out",
                               "--realtime",  "--fullscreen", "--scale",         "--integer-scaling", "--assets",
                               "--soundfont", "--config",     "--no-config",     "--record",          "--game-speed"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

// Code 2 is for a command line that makes no sense; a run that fails for another reason gives 1.
// The rows cover unknown names, missing values, values out of range or not numeric, and options
// that need or exclude one another.
TEST(CommandLine, BadOptionsGetOneLineAndExitCodeTwo) {
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--warp", "unknown option '--warp'"},
        {"--scale 0", "bad value '0' for --scale"},
        {"--scale big", "bad value 'big' for --scale"},
        {"--headless --frames -3", "bad value '-3' for --frames"},
        {"--headless --frames", "--frames needs a number"},
        {"--seed -1", "bad value '-1' for --seed"},
        {"--frames 10", "need --headless"},
        {"--headless --capture /tmp/x", "--capture needs --capture-at or --capture-every"},
        {"--headless --capture /tmp/x --capture-at 1,,2", "bad value '1,,2' for --capture-at"},
        {"--game-speed 60", "bad value '60' for --game-speed (100, 75 or 50)"},
        {"--config a.ini --no-config", "--config and --no-config cannot go together"},
        {"--headless --record run.txt", "--record records a window session"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.exit_code, 2);
        // One line exactly, so the complaint is not followed by the help text or by a second error
        // from a run that went on.
        EXPECT_EQ(lines(r.out), 1) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

TEST(CommandLine, VersionIsTheProjectsAndExitsZero) {
    // The comparison is for the whole output, so a log line printed before the version would fail
    // it.
    ProgramRun r = run("--version");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "brindleway " BRINDLEWAY_VERSION "\n");
}

TEST(CommandLine, NoDisplayGivesOneClearLineAndAFailure) {
    // Unless a video driver is named, SDL's invisible offscreen and dummy drivers are refused too.
    for (const char* driver : {"SDL_VIDEODRIVER=x11", ""}) {
        SCOPED_TRACE(driver);
        // env first removes the display variables and any inherited driver, then applies the
        // assignment that follows, so the x11 case sets the driver again but has no display to
        // reach. The dummy audio driver keeps sound hardware out of the result.
        ProgramRun r =
            run("--assets '" BRINDLEWAY_ASSET_DIR "'",
                std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ") + driver);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(lines(r.out), 1) << r.out;
        EXPECT_NE(r.out.find("cannot open a window"), std::string::npos) << r.out;
        // The message has to point to the way of running that needs no display.
        EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
    }
}

// XDG_CONFIG_HOME points at the temporary folder, so the player's real settings cannot affect the
// test. The exit code is not checked, because a window run without a display may well fail; what
// counts is whether the settings were read.
TEST(CommandLine, AWindowRunReadsThePlayersSettingsAHeadlessRunOnlyTheOneNamed) {
    std::string dir = temp_dir();
    mkdir((dir + "/brindleway").c_str(), 0755);
    std::ofstream(dir + "/brindleway/brindleway.ini") << "scale = 2\nvolume = 11\n";
    std::ofstream(dir + "/named.ini") << "\nmute = maybe\n";
    const std::string env = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=" + dir;
    const std::string headless = "--headless --frames 1 --assets '" BRINDLEWAY_ASSET_DIR "'";
    const struct {
        std::string arguments;
        const char* warning;  // empty: no settings warning
    } runs[] = {
        {"--assets '" BRINDLEWAY_ASSET_DIR "'", "/brindleway/brindleway.ini:2: unknown setting 'volume'"},
        {"--no-config --assets '" BRINDLEWAY_ASSET_DIR "'", ""},
        {headless, ""},
        {headless + " --config " + dir + "/named.ini", "/named.ini:2: mute 'maybe' is not true or false"},
    };
    for (const auto& c : runs) {
        SCOPED_TRACE(c.arguments);
        ProgramRun r = run(c.arguments, env);
        // A settings warning has the form file.ini:line, so this finds one from either file and
        // the rows without a warning prove that neither file was complained about.
        bool warned = r.out.find(".ini:") != std::string::npos;
        EXPECT_EQ(warned, *c.warning != 0) << r.out;
        if (*c.warning) {
            EXPECT_NE(r.out.find("brindleway: " + dir + c.warning), std::string::npos) << r.out;
        }
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}

// The same two runs are repeated at each level: one that succeeds with a settings warning and one
// that fails. A level the program does not know, such as "loud", behaves like "normal".
TEST(CommandLine, BrindlewayLogQuietShowsOnlyErrorsAndVerboseShowsMore) {
    std::string dir = temp_dir();
    std::ofstream(dir + "/named.ini") << "mute = maybe\n";
    const std::string warned =
        "--headless --frames 1 --assets '" BRINDLEWAY_ASSET_DIR "' --config " + dir + "/named.ini";
    // Adds an input script that does not exist to the same options, so the run has both a warning
    // and an error to report.
    const std::string failed = warned + " --input " + dir + "/none.txt";
    const struct {
        const char* level;
        bool warning, info;
    } levels[] = {{"", true, false},
                  {"normal", true, false},
                  {"loud", true, false},
                  {"quiet", false, false},
                  {"verbose", true, true}};
    for (const auto& c : levels) {
        SCOPED_TRACE(c.level);
        const std::string env = std::string("BRINDLEWAY_LOG=") + c.level;
        ProgramRun run_warned = run(warned, env);
        EXPECT_EQ(run_warned.exit_code, 0);
        // Comparing "was it found" with the expected flag checks both directions: the warning must
        // appear at "normal" and must be absent at "quiet".
        EXPECT_EQ(run_warned.out.find("brindleway: " + dir + "/named.ini:1: mute 'maybe' is not true or false") !=
                      std::string::npos,
                  c.warning)
            << run_warned.out;
        EXPECT_EQ(run_warned.out.find("brindleway: music from the SoundFont ") != std::string::npos, c.info)
            << run_warned.out;
        ProgramRun run_failed = run(failed, env);  // an error shows at every level
        EXPECT_EQ(run_failed.exit_code, 1);
        EXPECT_NE(run_failed.out.find("brindleway: the input script " + dir + "/none.txt"), std::string::npos)
            << run_failed.out;
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}

// Runs the same script with the same seed at three speeds. The traces must match byte for byte,
// while the sound grows with the length of a turn.
TEST(CommandLine, ASlowerGameSpeedStretchesEachTurnAndChangesNothingElse) {
    std::string dir = temp_dir();
    // Control with 1 goes to Level 1, and UP is held from frame 40 to 60, so the traces cover key
    // input during play as well as the menu.
    std::ofstream(dir + "/keys.txt") << "10 down CONTROL\n10 down 1\n11 up 1\n11 up CONTROL\n40 down UP\n60 up UP\n";
    std::string traces[3];
    long wav_bytes[3] = {};
    const int speeds[] = {100, 75, 50};
    for (int i = 0; i < 3; ++i) {
        std::string name = dir + "/" + std::to_string(speeds[i]);
        ProgramRun r = run("--headless --frames 100 --seed 7 --assets '" BRINDLEWAY_ASSET_DIR "' --input " + dir +
                           "/keys.txt --trace " + name + ".jsonl --audio-out " + name + ".wav --game-speed " +
                           std::to_string(speeds[i]));
        ASSERT_EQ(r.exit_code, 0) << r.out;
        std::ifstream trace(name + ".jsonl");
        std::stringstream text;
        text << trace.rdbuf();
        traces[i] = text.str();
        struct stat info {};
        ASSERT_EQ(stat((name + ".wav").c_str(), &info), 0);
        // Leaves out the 44-byte WAV header, so that the ratios below compare sound alone. At
        // 16-bit stereo and 44,100 Hz, 100 turns of 30 ms make 3 s or 529,200 bytes, and turns of
        // 40 ms make 705,600, which is 4/3 of that.
        wav_bytes[i] = info.st_size - 44;
    }
    // Equal traces would prove little if the script had never left the menu, so one of them is
    // searched for a frame in Level 1.
    const std::vector<TraceFrame> frames = trace_read(dir + "/100.jsonl");
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const TraceFrame& f) {
        return f.integer("game_state") == 1;
    })) << "the run reached Level 1";
    EXPECT_EQ(traces[1], traces[0]);
    EXPECT_EQ(traces[2], traces[0]);
    // The sound runs on the clock: 30, 40 and 60 ms of it a turn, at the same pitch.
    EXPECT_NEAR(static_cast<double>(wav_bytes[1]) / wav_bytes[0], 40.0 / 30.0, 0.01);
    // Turns of 60 ms against 30 ms double the sound.
    EXPECT_NEAR(static_cast<double>(wav_bytes[2]) / wav_bytes[0], 2.0, 0.01);
    std::system(("rm -rf '" + dir + "'").c_str());
}

// Compares pictures of a street the seed lays out: one run takes the seed from the header, one is
// given the same seed as an option, and one is given another.
TEST(CommandLine, AReplayTakesTheSeedARecordingsHeaderNamesUnlessOneIsGiven) {
    std::string dir = temp_dir();
    // Into Level 1's street, whose houses and traffic the seed lays out.
    std::ofstream(dir + "/run.txt") << "# brindleway 1.0.0 recording, seed 4242\n10 down CONTROL\n10 down 1\n"
                                       "10 up CONTROL\n10 up 1\n15 down RETURN\n16 up RETURN\n"
                                       "20 down RETURN\n21 up RETURN\n";
    // Returns the bytes of the picture of frame 80. Each call writes to the same file name, so the
    // picture is read before the next run replaces it. The seed argument is pasted onto the end of
    // the options and needs its leading space.
    auto street = [&](const std::string& seed) {
        ProgramRun r = run("--headless --frames 80 --assets '" BRINDLEWAY_ASSET_DIR "' --input " + dir +
                           "/run.txt --capture " + dir + " --capture-at 80" + seed);
        EXPECT_EQ(r.exit_code, 0) << r.out;
        std::ifstream picture(dir + "/000080.png", std::ios::binary);
        std::stringstream bytes;
        bytes << picture.rdbuf();
        return bytes.str();
    };
    const std::string from_header = street(""), named = street(" --seed 4242"), other = street(" --seed 4243");
    // A picture that was not written reads as an empty string, and three empty strings would be
    // equal. This stops the test before that could pass for a match.
    ASSERT_GT(named.size(), 1000u);
    // EXPECT_TRUE on the comparison keeps the PNG bytes out of the failure message, where
    // EXPECT_EQ would print them.
    EXPECT_TRUE(from_header == named) << "the header's seed was not taken";
    // Without this the match above could come from a picture that does not depend on the seed.
    EXPECT_FALSE(other == named) << "another seed lays out another street";
    std::system(("rm -rf '" + dir + "'").c_str());
}

// A folder named with --assets has to exist, or the run fails with 1. Compare the next test, where
// no folder is named and the run goes on without the files.
TEST(CommandLine, MissingAssetFolderIsNamed) {
    ProgramRun r = run("--headless --frames 1 --assets /nonexistent/brindleway");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find("/nonexistent/brindleway"), std::string::npos) << r.out;
}

TEST(CommandLine, FindsTheGameFilesFromTheEnvironmentOrNamesEveryFolderItLookedIn) {
    const std::string elsewhere = temp_dir();
    // The program is started from an empty folder, so the files cannot be found through the
    // current directory. The assignment added after && belongs to the program and not to cd.
    const std::string from_elsewhere = "cd '" + elsewhere + "' &&";
    ProgramRun found = run("--headless --frames 2", from_elsewhere + " BRINDLEWAY_DATA='" BRINDLEWAY_ASSET_DIR "'");
    EXPECT_EQ(found.exit_code, 0) << found.out;
    EXPECT_EQ(found.out.find("none of the game's files"), std::string::npos) << found.out;

    // Removes the variable in case the tests themselves were started with it, which would let the
    // search succeed.
    ProgramRun lost = run("--headless --frames 2", from_elsewhere + " env -u BRINDLEWAY_DATA");
    // Finding no files is a warning here: the run still completes its two frames and returns 0,
    // with one line that lists the folders tried and the two ways to name one.
    EXPECT_EQ(lost.exit_code, 0) << lost.out;
    EXPECT_EQ(lines(lost.out), 1) << lost.out;
    EXPECT_NE(lost.out.find("none of the game's files are in " + elsewhere + " or "), std::string::npos) << lost.out;
    EXPECT_NE(lost.out.find("/share/games/brindleway"), std::string::npos) << lost.out;
    EXPECT_NE(lost.out.find("--assets DIR or BRINDLEWAY_DATA"), std::string::npos) << lost.out;
    std::system(("rm -rf '" + elsewhere + "'").c_str());
}

// Each path must be refused with a reason of its own. /dev/zero never ends, so a program that read
// the script to its end before checking what it is would not return.
TEST(CommandLine, AnInputScriptThatIsNoScriptFileIsNamed) {
    std::string dir = temp_dir();
    std::ofstream(dir + "/huge.txt").close();
    // Sets the length without writing the content. 16 << 20 is 16,777,216 bytes, so the file is a
    // single byte over the 16 MB named in the message.
    std::filesystem::resize_file(dir + "/huge.txt", (16 << 20) + 1);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {"/dev/zero", "is a device"},
        {dir, "is a folder"},
        {dir + "/none.txt", "does not exist"},
        {dir + "/huge.txt", "is larger than 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ProgramRun r = run("--headless --frames 10 --assets '" BRINDLEWAY_ASSET_DIR "' --input " + c.path);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(lines(r.out), 1) << r.out;
        EXPECT_NE(r.out.find("input script " + c.path + " " + c.says), std::string::npos) << r.out;
    }
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, HeadlessRunWritesCapturesAndATraceOfTheShell) {
    std::string dir = temp_dir();
    std::ofstream(dir + "/keys.txt")
        << "# down twice on the menu\n10 down DOWN\n11 up DOWN\n20 down DOWN\n21 up DOWN\n";
    // The shots folder does not exist yet, so the run also has to create it. Frames 1 and 60 are
    // the first and last of the run, which checks both ends of the capture list.
    ProgramRun r = run("--headless --frames 60 --assets '" BRINDLEWAY_ASSET_DIR "' --input " + dir +
                       "/keys.txt --capture " + dir + "/shots --capture-at 1,60 --trace " + dir + "/trace.jsonl");
    ASSERT_EQ(r.exit_code, 0) << r.out;
    struct stat info {};
    EXPECT_EQ(stat((dir + "/shots/000001.png").c_str(), &info), 0);
    EXPECT_GT(info.st_size, 100);
    EXPECT_EQ(stat((dir + "/shots/000060.png").c_str(), &info), 0);
    // A frame that was not asked for must leave no picture.
    EXPECT_NE(stat((dir + "/shots/000002.png").c_str(), &info), 0);
    const std::vector<TraceFrame> trace = trace_read(dir + "/trace.jsonl");
    // One record for each frame, and an ASSERT because the indexes below rely on it.
    ASSERT_EQ(trace.size(), 60u);
    for (const TraceFrame& frame : trace) {
        for (const char* field : {"frame", "game_state", "overlay_screen", "menu_selection", "state_started",
                                  "intro_page", "current_music"})
            ASSERT_TRUE(frame.has(field)) << field << " in frame " << &frame - trace.data() + 1;
    }
    // Frames count from 1 and the vector from 0, so trace[8] is frame 9, the last before the first
    // DOWN. The selection is 0 there, 1 in frame 10 where the key goes down, and 2 at the end
    // after the second DOWN in frame 20.
    EXPECT_EQ(trace[8].integer("frame"), 9);
    EXPECT_EQ(trace[8].integer("menu_selection"), 0);
    EXPECT_EQ(trace[9].integer("menu_selection"), 1) << "the key of frame 10 acts in turn 10";
    EXPECT_EQ(trace.back().integer("menu_selection"), 2);
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(CommandLine, EscapeOnTheMenuQuitsWithZero) {
    std::string dir = temp_dir();
    std::ofstream(dir + "/keys.txt") << "5 down ESCAPE\n";
    // The 1000 frames are an upper bound that ends the run even if Escape does nothing; the length
    // of the trace then tells the two endings apart, since both could exit with 0.
    ProgramRun r = run("--headless --frames 1000 --assets '" BRINDLEWAY_ASSET_DIR "' --input " + dir +
                       "/keys.txt --trace " + dir + "/trace.jsonl");
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_LT(trace_read(dir + "/trace.jsonl").size(), 10u) << "quit long before the frame count ran out";
    std::system(("rm -rf '" + dir + "'").c_str());
}

// Reads without translating line ends, so an input file can be compared with exactly what was put
// there. A file that cannot be opened reads as empty.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A file of the run that cannot be written ends it with 1 and the real cause, and leaves the file
// that was there before as it was, with nothing beside it: over /dev/full, and on a small file
// system filled to the last byte (a tmpfs in a namespace of this user's, where the system lets one
// be made).
TEST(CommandLine, AFileOfTheRunThatCannotBeWrittenEndsItWithOneLineAndLeavesTheOldFile) {
    const std::string dir = temp_dir();
    const std::string game = "--headless --frames 40 --assets '" BRINDLEWAY_ASSET_DIR "' --seed 1 ";
    const struct {
        const char* options;  // then the file or folder
        const char* file;     // the file there before, under the folder written to
        const char* says;
    } outputs[] = {
        {"--trace", "trace.jsonl", "cannot write the trace file "},
        {"--audio-out", "mix.wav", "cannot write the audio file "},
        {"--capture-every 10 --capture", "caps/000010.png", "cannot write the picture "},
    };
    for (const auto& o : outputs) {
        SCOPED_TRACE(o.options);
        // --capture takes a folder, which /dev/full is not, so that output is tried on the full
        // file system alone.
        const bool folder = std::string(o.options).find("--capture") != std::string::npos;
        if (!folder) {
            // /dev/full can be opened like a file, but writes to it fail with "No space left on
            // device", so the failure comes while writing and not while opening.
            ProgramRun r = run(game + o.options + " /dev/full");
            EXPECT_EQ(r.exit_code, 1) << r.out;
            EXPECT_EQ(lines(r.out), 1) << r.out;
            EXPECT_NE(r.out.find(std::string(o.says) + "/dev/full: No space left on device"), std::string::npos)
                << r.out;
        }
        // In the namespace: mount, put the old file, fill the rest, run, then show what is left.
        const std::string disk = dir + "/disk", target = folder ? disk + "/caps" : disk + "/" + o.file;
        // A failed mount leaves with 99 before anything else is touched. The old file is written
        // before the filler, because head stops with an error once the 64 KB are used up. The exit
        // code is echoed straight after the run, before another command can replace $?.
        const std::string script = "mount -t tmpfs -o size=64k tmpfs '" + disk + "' || exit 99; mkdir -p '" + disk +
                                   "/caps'; printf old > '" + disk + "/" + o.file + "'; head -c 1M /dev/zero > '" +
                                   disk + "/fill' 2>/dev/null; '" BRINDLEWAY_GAME_BINARY "' " + game + o.options +
                                   " '" + target + "' 2>&1; echo \"exit $?\"; cd '" + disk +
                                   "' && find . -type f | sort; echo \"old: $(cat '" + o.file + "')\"";
        std::filesystem::create_directories(disk);
        std::ofstream(dir + "/full.sh") << script;
        // unshare -r makes this user root inside a new user namespace, which mount needs, and -m
        // gives it mounts of its own. The tmpfs goes away with that namespace, so the next output
        // finds an empty folder again.
        ProgramRun r = run_shell("unshare -rm sh '" + dir + "/full.sh' 2>&1");
        // The script prints "exit " after the game has run, so its absence means that unshare or
        // mount was refused. That is a limit of the system and not a failure of the game, so this
        // part is passed over with a note.
        if (r.out.find("exit ") == std::string::npos) {
            std::printf("no tmpfs could be mounted here, so only /dev/full was tried: %s\n", r.out.c_str());
            continue;
        }
        // The cause is looked for separately because a capture message goes on after the folder
        // with the picture's name.
        EXPECT_NE(r.out.find(std::string(o.says) + target), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(": No space left on device\n"), std::string::npos) << r.out;
        // Builds the listing that sort should print, with the two names in order:
        // ./caps/000010.png comes before ./fill, but ./mix.wav and ./trace.jsonl come after it.
        const std::string file = std::string("./") + o.file, left = std::min(file, std::string("./fill")) + "\n" +
                                                                    std::max(file, std::string("./fill")) + "\n";
        // The listing has to stand directly between the exit code and the old content, so a
        // temporary or partial file left beside them would break the match.
        EXPECT_NE(r.out.find("exit 1\n" + left + "old: old\n"), std::string::npos)
            << "a partial file was left, or the old one changed: " << r.out;
    }
    std::filesystem::remove_all(dir);
}

// What would be both read and written, or is no file to read, or no folder to write into, is refused
// before the run starts, and the files stay as they were.
TEST(CommandLine, AnInputNamedAsAnOutputAPipeAndAFileForCapturesAreRefusedAtStart) {
    const std::string dir = temp_dir();
    const std::string script = dir + "/run.txt", kept = "# kept\n5 down DOWN\n";
    std::ofstream(script) << kept;
    // A hard link is the same file under another name, so comparing paths as text would not notice
    // that input and output are one. The /./ in a row below does the same with another spelling of
    // one path.
    std::filesystem::create_hard_link(script, dir + "/same.txt");
    // Opening a pipe for reading normally waits for a writer, and there is none here, so the
    // program has to look at the kind of file first.
    mkfifo((dir + "/pipe").c_str(), 0644);
    const std::string game = "--headless --frames 10 --assets '" BRINDLEWAY_ASSET_DIR "' ";
    const struct {
        std::string options;
        // Options that contradict each other give 2; a path that turns out to be the wrong kind of
        // file gives 1.
        int exit_code;
        std::string says;
    } cases[] = {
        {"--input " + script + " --trace " + script, 2, "--input and --trace name the same file " + script},
        {"--input " + script + " --audio-out " + dir + "/same.txt", 2, "--input and --audio-out name the same file"},
        {"--soundfont " + dir + "/./run.txt --trace " + dir + "/same.txt", 2,
         "--soundfont and --trace name the same file"},
        {"--input " + dir + "/pipe", 1, "the input script " + dir + "/pipe is a pipe"},
        {"--input " + script + " --capture " + script + " --capture-every 5", 1,
         "the capture folder " + script + " is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        // If the program does hang, timeout ends it after 20 seconds and returns 124, which fails
        // the exit code check instead of blocking the whole suite.
        ProgramRun r = run_shell("timeout 20 '" BRINDLEWAY_GAME_BINARY "' " + game + c.options + " 2>&1");
        EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
        EXPECT_EQ(lines(r.out), 1) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        // Checked after each case, since an output opened too early would already have emptied the
        // script, and the hard link with it.
        EXPECT_EQ(read_all(script), kept);
    }
    // The three entries are run.txt, same.txt and the pipe, so no trace, sound file or picture was
    // created by a refused run.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 3) << "a file was made";
    std::filesystem::remove_all(dir);
}

// A recording's first line names the version and the seed it was made with: a damaged one is
// refused, naming the line, unless a seed is given; another version's replays with a warning.
TEST(CommandLine, ARecordingWhoseHeaderIsDamagedIsRefusedUnlessASeedIsGiven) {
    const std::string dir = temp_dir(), recording = dir + "/run.txt";
    // A first line that starts like a recording's header but does not fit is an error, even when
    // the seed is all digits but too large, as 99999999999 is. Giving --seed makes the damaged
    // seed irrelevant and the run silent. A comment of another kind is taken as a plain script.
    const struct {
        const char* first_line;
        const char* seed;
        int exit_code;
        const char* says;  // empty: nothing
    } cases[] = {
        {"# brindleway " BRINDLEWAY_VERSION " recording, seed 4242", "", 0, ""},
        {"# brindleway " BRINDLEWAY_VERSION " recording, seed 42x2", "", 1, "run.txt, line 1 should read"},
        {"# brindleway " BRINDLEWAY_VERSION " recording, seed 99999999999", "", 1, "line 1 should read"},
        {"# brindleway recording, seed 4242", "", 1, "but reads '# brindleway recording, seed 4242'"},
        {"# brindleway " BRINDLEWAY_VERSION " recording, seed 42x2", " --seed 7", 0, ""},
        {"# brindleway 0.1.0 recording, seed 4242", "", 0, "was recorded by brindleway 0.1.0, this is"},
        {"# a script written by hand", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first_line + std::string(c.seed));
        // Opening the stream again empties the file, so each case starts with its own first line.
        // The temporary is destroyed at the end of the statement, which writes the text out before
        // the program reads it.
        std::ofstream(recording) << c.first_line << "\n5 down DOWN\n6 up DOWN\n";
        ProgramRun r = run("--headless --frames 10 --assets '" BRINDLEWAY_ASSET_DIR "' --input " + recording + c.seed);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.out;
        // A case with no message must print nothing at all, so an accepted header brings no stray
        // warning.
        EXPECT_EQ(lines(r.out), *c.says ? 1 : 0) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
