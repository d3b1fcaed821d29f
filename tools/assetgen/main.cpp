// assetgen ASSET_DIR [STAMP]: writes every file of the manifest, one contact sheet per group and the
// page's glyph file, then the build's stamp for the folder when one is named.
// assetgen --icons HICOLOR_DIR: writes the desktop's icons of the game.
// assetgen --checks DIR: writes what the tests check the pictures against: every text the pictures
// draw (DIR/texts.txt: picture, box, colour, words) with what lay under each (DIR/under-N.bmp),
// the floor alone of each room of the robot building (DIR/floor-N.bmp), and what hangs on the walls
// of Level 2's rooms (DIR/level2-walls.txt: room, what, box).
// assetgen --maskable-icon PNG: writes the web app's maskable icon.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "build_stamp.h"
#include "catalogue.h"
#include "contact_sheet.h"
#include "icons.h"
#include "kit/draw_kit.h"
#include "level2/rooms_level2.h"
#include "level3/rooms_level3.h"
#include "platform/services/text_glyphs.h"
#include "sound/wav_writer.h"
#include "text_log.h"

namespace fs = std::filesystem;

namespace {

// Replaces any existing file with the whole buffer. An empty buffer makes an empty file and counts
// as success; error is set only on failure.
bool write_bytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at the close, so a failed close, as on a full disk,
    // counts as a failed write.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) *error = "cannot write " + path.string();
    return ok;
}

// Makes one manifest entry and writes it to path. The maker is looked up by the entry's pattern,
// not its name, so one maker serves a whole series such as help%d.bmp and can tell its members
// apart by the entry it is handed. Failure gives false with error set, but a maker may also throw,
// which main catches.
bool make(const Catalogue& catalogue, const AssetEntry& entry, const fs::path& path, ContactSheets* sheets,
          std::string* error) {
    switch (entry.kind) {
        case AssetKind::picture: {
            auto maker = catalogue.pictures.find(entry.pattern);
            // The comma form sets the message first, then returns false.
            if (maker == catalogue.pictures.end()) return *error = "nothing draws " + entry.name, false;
            Picture picture = maker->second(entry);
            // The manifest's size is binding: in a sheet of any other size the cells would not lie
            // where cell_x and cell_y put them.
            if (picture.width != entry.picture_width() || picture.height != entry.picture_height())
                return *error = entry.name + " was drawn at the wrong size", false;
            sheets->add(entry, picture);
            return write_bmp24(path.string(), picture, error);
        }
        case AssetKind::sound: {
            auto maker = catalogue.sounds.find(entry.pattern);
            if (maker == catalogue.sounds.end()) return *error = "nothing makes " + entry.name, false;
            return write_bytes(path, wav_file_bytes(maker->second(entry)), error);
        }
        case AssetKind::music: {
            auto maker = catalogue.music.find(entry.pattern);
            if (maker == catalogue.music.end()) return *error = "nothing composes " + entry.name, false;
            return write_bytes(path, maker->second(entry), error);
        }
    }
    return false;
}

// The game's text as the page draws it: the glyph cache the native build makes when it starts.
bool write_glyph_file(const fs::path& path, std::string* error) {
    platform::GlyphCache cache;
    // A failure here returns before the file is opened, so an existing one is kept.
    if (!platform::rasterise_font(&cache, error)) return false;
    const std::string bytes = platform::encode_glyphs(cache);
    return write_bytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
}

// The asset build and write_checks both draw from what is registered here, so a new group of
// makers needs adding only once.
void fill_catalogue(Catalogue* catalogue) {
    add_shell_pictures(catalogue);
    add_level1_pictures(catalogue);
    add_level2_pictures(catalogue);
    add_level3_pictures(catalogue);
    add_sounds(catalogue);
    add_music(catalogue);
}

// Draws every picture of the manifest with a text log attached and keeps the log instead of the
// picture. The steps share ok: once a picture fails to write, the remaining pictures and floors
// are skipped.
bool write_checks(const fs::path& folder, std::string* error) {
    Catalogue catalogue;
    fill_catalogue(&catalogue);
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::FILE* list = std::fopen((folder / "texts.txt").c_str(), "w");
    if (!list) return *error = "cannot write " + (folder / "texts.txt").string(), false;
    int noted = 0;
    bool ok = true;
    for (const AssetEntry& entry : asset_manifest()) {
        // Skips instead of returning after a failure, so that the list is still closed below.
        if (entry.kind != AssetKind::picture || !ok) continue;
        TextLog log;
        set_text_log(&log);
        catalogue.pictures.at(entry.pattern)(entry);
        // The log lives for one round of the loop only; left attached, it would be a dangling
        // pointer for the next drawing.
        set_text_log(nullptr);
        if (log.texts.empty()) continue;
        // Only pictures with words take a number, so N is no picture number; the list's first two
        // columns tie the name to its file.
        const std::string under = "under-" + std::to_string(noted++) + ".bmp";
        for (const TextSeen& t : log.texts)
            std::fprintf(list, "%s\t%s\t%d %d %d %d %06X\t%s\n", entry.name.c_str(), under.c_str(), t.x, t.y, t.width,
                         t.height, t.color, t.words.c_str());
        ok = write_bmp24((folder / under).string(), log.under, error);
    }
    // Testing ok keeps an earlier error message from being overwritten.
    if (std::fclose(list) != 0 && ok) return *error = "cannot write " + (folder / "texts.txt").string(), false;
    for (int room = 0; room < LEVEL3_ROOMS && ok; ++room)
        ok = write_bmp24((folder / ("floor-" + std::to_string(room) + ".bmp")).string(), level3_floor_picture(room),
                         error);
    std::FILE* walls = std::fopen((folder / "level2-walls.txt").c_str(), "w");
    if (!walls) return *error = "cannot write " + (folder / "level2-walls.txt").string(), false;
    // Rooms count from 0 here, while the manifest numbers Level 2's pictures 1..9.
    for (int room = 0; room < 9; ++room) {
        RoomDressing dressing;
        // Called for the boxes it leaves in dressing; the picture is dropped.
        level2_color_picture(room, &dressing);
        for (const auto& [what, boxes] : {std::pair{"window", &dressing.windows}, std::pair{"lamp", &dressing.lamps},
                                          std::pair{"thing", &dressing.things}})
            for (const RoomBox& b : *boxes)
                std::fprintf(walls, "%d %s %d %d %d %d\n", room, what, b.x0, b.y0, b.x1, b.y1);
    }
    if (std::fclose(walls) != 0 && ok) return *error = "cannot write " + (folder / "level2-walls.txt").string(), false;
    return ok;
}

}  // namespace

// Exits with 0 when everything was written, 1 when something could not be made or written, and 2
// for a wrong number of arguments.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr,
                     "usage: assetgen ASSET_DIR [STAMP] | assetgen --icons HICOLOR_DIR | assetgen --checks DIR | "
                     "assetgen --maskable-icon PNG\n");
        return 2;
    }
    // A lone argument is taken as ASSET_DIR whatever it says; a command needs its folder or file
    // after it.
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "--icons" || command == "--checks" || command == "--maskable-icon") {
        std::string error;
        const bool made = command == "--icons"    ? write_icons(argv[2], &error)
                          : command == "--checks" ? write_checks(argv[2], &error)
                                                  : write_maskable_icon(argv[2], &error);
        if (made) return 0;
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    const fs::path root = argv[1];
    Catalogue catalogue;
    fill_catalogue(&catalogue);

    ContactSheets sheets;
    std::vector<fs::path> written;
    std::error_code ec;
    for (const AssetEntry& entry : asset_manifest()) {
        fs::path path = root / asset_disk_path(entry.name);
        // Passing ec keeps this from throwing; a folder that could not be made shows up as a
        // failed write of the file.
        fs::create_directories(path.parent_path(), ec);
        std::string error;
        bool made = false;
        try {
            made = make(catalogue, entry, path, &sheets, &error);
        } catch (const std::exception& e) {  // a song that does not add up
            error = entry.name + ": " + e.what();
        }
        // The first failure ends the run. Files already written stay, but the stamp is not
        // written.
        if (!made) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        written.push_back(path);
    }
    std::string error;
    const fs::path glyphs = root / platform::GLYPH_FILE;
    written.push_back(glyphs);
    // The order matters: || stops at the first failure, so the stamp comes last and is written
    // only after the glyph file and all the listed assets exist. The contact sheets are not in its
    // list.
    if (!sheets.write(root / "contact", &error) || !write_glyph_file(glyphs, &error) ||
        (argc == 3 && !write_build_stamp(argv[2], written, &error))) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
