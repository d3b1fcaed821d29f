// The table of the player's settings: each row's default is a value it takes, the rows read and write
// their values the same way, and the command line and --help find each flag once.
#include "platform/services/setting_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks the table of settings by walking its rows and by looking some up. setting_text turns a
// row's value in a Settings into text, and set_setting reads text back into a Settings and says
// whether it was taken. The first test sends the defaults around that loop, the second checks that
// names and flags lead to their rows, and the third tries good and bad values. Each check of a
// value starts from a fresh Settings, so no row depends on another.
TEST(SettingTable, EachDefaultIsAValueItsRowTakesAndWritesBackTheSame) {
    const platform::Settings defaults;
    for (const platform::SettingRow& row : platform::setting_rows()) {
        const std::string text = platform::setting_text(row, defaults);
        platform::Settings read;
        // A path's default is empty, and set_setting refuses an empty path, so these rows cannot
        // go around the loop.
        if (platform::is_path(row)) {
            EXPECT_EQ(text, "") << row.name;  // an empty path lets the game find its own file
            continue;
        }
        // The new Settings already holds the default, so the return value is what shows that the
        // text was taken.
        EXPECT_TRUE(platform::set_setting(row, text, &read)) << row.name << " = " << text;
        EXPECT_EQ(platform::setting_text(row, read), text) << row.name;
    }
}

TEST(SettingTable, NamesAndFlagsAreUniqueAndEachFlagHasItsHelpLine) {
    std::set<std::string> names, flags;
    for (const platform::SettingRow& row : platform::setting_rows()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        // Addresses are compared, so the lookup has to return the row in the table itself and not
        // a copy.
        EXPECT_EQ(platform::setting_named(row.name), &row);
        if (!row.flag) continue;
        EXPECT_TRUE(flags.insert(row.flag).second) << row.flag;
        EXPECT_EQ(platform::setting_with_flag(row.flag), &row);
        ASSERT_NE(row.help, nullptr) << row.flag;
        const std::string help = row.help;
        // The space after the flag keeps a longer flag that starts the same way from matching.
        EXPECT_EQ(help.rfind(std::string("  ") + row.flag + " ", 0), 0u) << help;
        EXPECT_EQ(help.back(), '\n') << row.flag;
    }
    EXPECT_EQ(platform::setting_named("no_such_setting"), nullptr);
    EXPECT_EQ(platform::setting_with_flag("--headless"), nullptr);  // a run flag, not a setting
}

TEST(SettingTable, ValuesOutsideARangeOrChoicesAreRefusedAndLeaveTheSetting) {
    const struct {
        const char* name;
        const char* text;
        bool taken;
        const char* wants;
    } cases[] = {
        {"game_speed", "75", true, "100, 75 or 50"},
        {"game_speed", "60", false, "100, 75 or 50"},
        {"game_speed", "0", false, "100, 75 or 50"},
        {"game_speed", "75x", false, "100, 75 or 50"},
        {"scale", "8", true, "a whole number from 1 to 8"},
        {"scale", "9", false, "a whole number from 1 to 8"},
        {"scale", "", false, "a whole number from 1 to 8"},
        {"mute", "On", true, "true or false"},
        {"mute", "maybe", false, "true or false"},
        {"soundfont", "", false, "the path of a SoundFont file"},
        {"soundfont", "gm.sf2", true, "the path of a SoundFont file"},
    };
    for (const auto& c : cases) {
        const platform::SettingRow* row = platform::setting_named(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(platform::setting_wants(*row), c.wants) << c.name;
        platform::Settings settings;
        const std::string before = platform::setting_text(*row, settings);
        // A value that is taken must also differ from the default, because the text is then
        // expected to change. A refused one such as "75x" must leave no part of itself, not even
        // the 75.
        EXPECT_EQ(platform::set_setting(*row, c.text, &settings), c.taken) << c.name << " = " << c.text;
        if (c.taken)
            EXPECT_NE(platform::setting_text(*row, settings), before) << c.name << " = " << c.text;
        else
            EXPECT_EQ(platform::setting_text(*row, settings), before) << c.name << " = " << c.text;
    }
}

}  // namespace
