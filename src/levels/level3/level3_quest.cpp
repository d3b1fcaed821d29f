// The people of the building: what they say, the boxes they have moved, and the win.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "graphics/text.h"
#include "levels/level3/level3_state.h"

namespace {

// Compared strictly on each axis, so the reach is a square: 99 off on both axes is near enough,
// 100 on one is not.
constexpr int REACH = 100;

constexpr int WIZARD_ROOM = 2, GIRL_ROOM = 6, JANITOR_ROOM = 9, GIRL2_ROOM = 10;
constexpr int WIZARD_X = 240, GIRL_X = 500, JANITOR_X = 120, GIRL2_X = 230;

constexpr int WIZARD_ROBOTS[] = {0, 1, 4, 5, 6};
constexpr int JANITOR_ROBOTS[] = {7, 8, 9};

struct Spot {
    int x, y;
};
// Where the boxes stand at each stage, and the room they stand in.
constexpr int BOX_ROOMS[3] = {4, 7, 8};
// The first index is the quest stage, the second the box: at stage 1 box 0 stands at (100, 128) in
// room 7.
constexpr Spot BOX_SPOTS[3][L3_BOXES] = {{{256, 25}, {320, 25}}, {{100, 128}, {63, 192}}, {{301, 152}, {175, 298}}};

bool in_reach(const Sprite& person) {
    return std::fabs(l3_player.x - person.x) < REACH && std::fabs(l3_player.y - person.y) < REACH;
}

template <size_t N>
bool any_active(const int (&robots)[N]) {
    for (int r : robots)
        if (l3_active(l3_robots[r])) return true;
    return false;
}

// Each box has a visible sprite and a copy that is stamped into the mask. Both must move together,
// or the player would be stopped where no box is seen.
void boxes_move(int stage) {
    for (int b = 0; b < L3_BOXES; b++) {
        sprite_set_position(&l3_boxes[b], BOX_SPOTS[stage][b].x, BOX_SPOTS[stage][b].y);
        sprite_set_position(&l3_mask_boxes[b], BOX_SPOTS[stage][b].x, BOX_SPOTS[stage][b].y);
    }
}

void wizard_talk() {
    if (l3_quest_stage != 0) {
        l3_say("                                  May I have some wontons?", WIZARD_X);
    } else if (any_active(WIZARD_ROBOTS)) {
        l3_say("                           You must kill all of these robots!", WIZARD_X);
    } else {
        // Leaving stage 0 sends later talks to the first branch, so the boxes are moved from here
        // only once.
        l3_quest_stage = 1;
        l3_say("Thank you!  I will have the janitor move those boxes for you!", WIZARD_X);
        boxes_move(1);
    }
}

void janitor_talk() {
    // He acts only at stage 1, after the wizard has sent for him; before and after that he just
    // complains.
    if (l3_quest_stage != 1) {
        l3_say("                                                         I hate my job...", JANITOR_X);
    } else if (any_active(JANITOR_ROBOTS)) {
        l3_say("           The boxes are still in your way?  Well these robots are still in mine!", JANITOR_X);
    } else {
        l3_quest_stage = 2;
        l3_say("Thanks for taking care of those robots... I guess i can move those boxes again...", JANITOR_X);
        boxes_move(2);
    }
}

void girl2_talk() {
    if (l3_active(l3_robots[L3_GIANT])) {
        l3_say("EEK! IT'S HUGE!", GIRL2_X);
    } else {
        l3_say("You brought my food!", GIRL2_X);
        // From here level3_frame skips the player's step, and l3_win_check waits for this line to
        // run out.
        l3_food_delivered = 1;
    }
}

// The wizard looks up while the player stands in the top right of his room.
void wizard_look() {
    const bool up_right = l3_player.x > 400 && l3_player.y < 180;
    if (l3_wizard.animation == 3 && up_right) sprite_set_animation(&l3_wizard, 1);
    if (l3_wizard.animation == 1 && !up_right) sprite_set_animation(&l3_wizard, 3);
}

}  // namespace

void l3_say(const char* line, int x) {
    l3_dialogue_x = x;
    l3_dialogue_timer = L3_LINE_FRAMES;
    // A line too long for the buffer is cut short.
    std::snprintf(l3_dialogue_text, sizeof l3_dialogue_text, "%s", line);
}

// Splits a line wider than the limit at the space that leaves the wider row narrowest, and returns
// the number of rows filled in. With all characters equally wide, "aa bb cc" has a widest row of 5
// at either space; the earlier one wins a tie, so the rows would be "aa" and "bb cc".
int l3_dialogue_rows(const char* line, int x, DialogueRow rows[2]) {
    const int length = static_cast<int>(std::strlen(line));
    auto width = [line](int start, int end) { return text_width(line + start, end - start); };
    auto skip_spaces = [line, length](int i) {
        while (i < length && line[i] == ' ') i++;
        return i;
    };
    int count = 1;
    rows[0] = {0, L3_DIALOGUE_Y, 0, length};
    if (width(0, length) > L3_DIALOGUE_RIGHT) {
        const int first = skip_spaces(0);
        int best = -1, best_width = 0;
        for (int i = first + 1; i < length; i++) {
            // Only the first space after a word is a candidate, so a run of spaces counts once and
            // the first row ends without blanks.
            if (line[i] != ' ' || line[i - 1] == ' ') continue;
            const int widest = std::max(width(first, i), width(skip_spaces(i), length));
            if (best < 0 || widest < best_width) best = i, best_width = widest;
        }
        // A single long word offers no place to break and stays on one row.
        if (best > 0) {
            const int second = skip_spaces(best);
            rows[0] = {0, L3_DIALOGUE_Y, first, best - first};
            rows[1] = {0, L3_DIALOGUE_Y + text_line_height(), second, length - second};
            count = 2;
        }
    }
    int widest = 0;
    for (int i = 0; i < count; i++) widest = std::max(widest, width(rows[i].start, rows[i].start + rows[i].length));
    // Both rows share one x, moved left as far as the wider row needs but never below 0.
    for (int i = 0; i < count; i++) rows[i].x = std::max(0, std::min(x, L3_DIALOGUE_RIGHT - widest));
    return count;
}

// Called only once the dialogue timer is at zero, so a line being shown is not replaced by another
// talk.
void l3_talk() {
    switch (l3_current_room) {
        case WIZARD_ROOM:
            if (in_reach(l3_wizard)) wizard_talk();
            break;
        case GIRL_ROOM:
            if (in_reach(l3_girl))
                l3_say(l3_active(l3_robots[GIRL_ROOM]) ? "     EEK! HELP ME!" : "Thank you so much!", GIRL_X);
            break;
        case JANITOR_ROOM:
            if (in_reach(l3_janitor)) janitor_talk();
            break;
        case GIRL2_ROOM:
            if (in_reach(l3_girl2)) girl2_talk();
            break;
    }
}

void l3_draw_people() {
    if (l3_current_room == WIZARD_ROOM) {
        wizard_look();
        sprite_animate(&l3_wizard);
        sprite_draw(&l3_wizard, back_buffer);
    }
    // The range test must come before the lookup, as the stage is the index into BOX_ROOMS.
    if (l3_quest_stage >= 0 && l3_quest_stage <= 2 && l3_current_room == BOX_ROOMS[l3_quest_stage]) {
        sprite_draw(&l3_boxes[1], back_buffer);
        sprite_draw(&l3_boxes[0], back_buffer);
        // Stamped every frame, because l3_enter_room redraws the mask without the boxes. Drawing
        // comes after the steps, so the boxes block from the frame after the room is entered.
        sprite_draw(&l3_mask_boxes[0], l3_mask_surface);
        sprite_draw(&l3_mask_boxes[1], l3_mask_surface);
    }
    if (l3_current_room == GIRL_ROOM) {
        sprite_animate(&l3_girl);
        sprite_draw(&l3_girl, back_buffer);
    }
    if (l3_current_room == JANITOR_ROOM) sprite_draw(&l3_janitor, back_buffer);
    if (l3_current_room == GIRL2_ROOM) {
        sprite_animate(&l3_girl2);
        sprite_draw(&l3_girl2, back_buffer);
    }
}

void l3_win_check() {
    // l3_draw has already counted the timer down in this frame, so the win comes as soon as the
    // last line has had its time.
    if (l3_dialogue_timer != 0 || l3_food_delivered == 0) return;
    enter_game_state(STATE_WIN);
    level3_reset();
}
