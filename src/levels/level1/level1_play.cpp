// One frame of Level 1: the street, its scenery and scrolling, the timer and the result pictures.
#include <cstdio>
#include "audio/music.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "graphics/display.h"
#include "graphics/text.h"
#include "input/keyboard.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_contact.h"
#include "levels/level1/level1_state.h"
#include "sprites/covered_draw.h"

namespace {

// Moves the whole street, the rider and the traffic sideways; the wheelchair is left to the caller.
void street_shift(int dx) {
    Sprite* const singles[] = {&rider,      &rider_fallen,    &restaurant,      &apartment,       lane_car[0],
                               lane_car[1], &street_tiles[0], &street_tiles[1], &restaurant_lawn, &apartment_lawn};
    for (Sprite* sprite : singles) sprite->x += dx;
    for (int i = 0; i < HOUSE_COUNT; i++) {
        houses[i].x += dx;
        house_lawns[i].x += dx;
    }
    for (Sprite& manhole : manholes) manhole.x += dx;
    for (Sprite& hydrant : hydrants) hydrant.x += dx;
}

void result_screen() {
    music_keep_playing(intro_music);
    back_buffer_lock();
    const Image* picture = level1_result == LEVEL1_WON ? &level1_win_image : &level1_lose_image;
    image_draw(picture, back_buffer_memory, back_buffer_pitch, 0);
    back_buffer_unlock();
    if (!key_held(keyboard_state, DIK_RETURN)) return;
    if (level1_result == LEVEL1_WON) enter_game_state(STATE_LEVEL2);
    level1_reset();
}

void timer_and_texts_draw() {
    back_buffer_lock();
    time_remaining = static_cast<float>(static_cast<double>(time_remaining) - 0.03);
    char text[48];
    std::snprintf(text, sizeof text, "TIME REMAINING: %d", static_cast<int>(time_remaining));
    draw_text(text, 10, 10, 0x000000, back_buffer);
    const int distance = static_cast<int>(apartment.width + static_cast<double>(apartment.x) - 584) / 100;
    std::snprintf(text, sizeof text, "DISTANCE REMAINING: %d", distance);
    draw_text(text, 10, 25, 0x000000, back_buffer);
    back_buffer_unlock();
}

void level1_end(int32_t result) {
    sound_stop_all();
    music_stop(current_music);
    level1_result = result;
}

}  // namespace

int level1_frame() {
    if (keyboard_read(keyboard_state) != 1) return 1;
    if (level1_result != LEVEL1_PLAYING) {
        result_screen();
        return 1;
    }
    music_keep_playing(level1_music);
    street_tiles_update();
    scenery_draw();
    manholes_draw();
    rider_update();
    traffic_update();
    cars_draw();
    rider_draw();
    hydrants_draw();
    wheelchair_update();
    street_scroll();
    timer_and_texts_draw();
    if (time_remaining < 0) {
        level1_end(LEVEL1_LOST);
        return 1;
    }
    if (boxes_in_contact(rider_feet_box(), goal_box())) level1_end(LEVEL1_WON);
    return 1;
}

// A new attempt starts protected, near the start of the street: the street is shifted back as a
// whole, rider and traffic with it, and the next frames bring the rider back to the middle.
void level1_reset() {
    time_remaining = 90.0f;
    fall_ticks = 0;
    blink_ticks = 1;
    street_shift(static_cast<int>(scroll_total + static_cast<double>(rider.x) + 120));
    wheelchair.x = 1500;
    scroll_total = 0;
    level1_result = LEVEL1_PLAYING;
}

namespace {

// The lawns on screen that the scenery, drawn next, will cover whole: the street is not drawn there.
int lawns_covering(Rect* covered) {
    int count = 0;
    const auto add = [&](const Sprite& lawn, const StretchedFrame& picture, const Sprite& building, double widening) {
        Rect r{};
        if (count < COVERED_DRAW_MAX_RECTS &&
            sprite_stretched_covers(&lawn, &picture, lawn_width(building, widening), lawn_height(building), &r) &&
            r.right > 0 && r.left < 640)
            covered[count++] = r;
    };
    for (int i = 0; i < HOUSE_COUNT; i++) add(house_lawns[i], house_lawn_pictures[i], houses[i], LAWN_WIDENING);
    add(restaurant_lawn, restaurant_lawn_picture, restaurant, RESTAURANT_LAWN_WIDENING);
    add(apartment_lawn, apartment_lawn_picture, apartment, LAWN_WIDENING);
    return count;
}

}  // namespace

// Two tiles leapfrog one another: one that is off screen is moved a whole pair of widths on.
// The scroll steps several pixels at once, so the tile that leaves the left edge is already a few
// pixels past it when it moves to the right; it is drawn at its new place in the same frame, or
// those pixels at the right edge would show the cleared frame for one frame.
void street_tiles_update() {
    Rect covered[COVERED_DRAW_MAX_RECTS];
    const int covered_count = lawns_covering(covered);
    for (Sprite& tile : street_tiles) {
        if (tile.x < -640) {
            tile.x += 1280;
        } else if (tile.x > 640) {
            tile.x -= 1280;
        }
        if (tile.x + 640.0 >= 0 && tile.x <= 640) sprite_draw_around(&tile, covered, covered_count, back_buffer);
    }
}

// Every house and lawn is drawn every frame; the clipper discards those off screen.
void scenery_draw() {
    for (int i = 0; i < HOUSE_COUNT; i++) {
        sprite_draw_stretched(&house_lawns[i], &house_lawn_pictures[i], lawn_width(houses[i], LAWN_WIDENING),
                              lawn_height(houses[i]), back_buffer);
        sprite_draw(&houses[i], back_buffer);
    }
    sprite_draw_stretched(&restaurant_lawn, &restaurant_lawn_picture, lawn_width(restaurant, RESTAURANT_LAWN_WIDENING),
                          lawn_height(restaurant), back_buffer);
    sprite_draw_stretched(&apartment_lawn, &apartment_lawn_picture, lawn_width(apartment, LAWN_WIDENING),
                          lawn_height(apartment), back_buffer);
    sprite_draw(&restaurant, back_buffer);
    sprite_draw(&apartment, back_buffer);
}

void manholes_draw() {
    for (const Sprite& manhole : manholes) sprite_draw(&manhole, back_buffer);
}

void hydrants_draw() {
    for (const Sprite& hydrant : hydrants) sprite_draw(&hydrant, back_buffer);
}

// Keeps the rider at or left of the middle until the end of the street is in view.
void street_scroll() {
    if (apartment.x + static_cast<double>(apartment.width) + 50 < 640) return;
    const Sprite& shown = fall_ticks > 0 ? rider_fallen : rider;
    if (shown.x <= 320) return;
    const int d = static_cast<int>(shown.x - 320.0);
    if (d == 0) return;
    street_shift(-d);
    wheelchair.x -= d;
    scroll_total += d;
}
