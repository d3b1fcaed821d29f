// Two lanes of cars: lane 0 drives left, lane 1 right. A car brakes for the rider ahead in its
// rows, honks, drives off again with a shout, and knocks the rider down on contact.
#include <cmath>
#include "audio/sound.h"
#include "graphics/display.h"
#include "levels/level1/level1_contact.h"
#include "levels/level1/level1_state.h"

namespace {

constexpr float BRAKING = 0.9615385f;
constexpr int CAR_HITS = 1;
constexpr int CAR_BRAKES = 10;

int lane_direction(int lane) { return 2 * lane - 1; }

bool playing(int sound) { return sound_status(sound) == SOUND_STATUS_PLAYING; }

int engine_sound(int lane) { return lane == 0 ? car0_sound : car1_sound; }

// The way is clear: speed up by one pixel per frame back to the cruise speed, shouting once.
void car_recover(int lane, Sprite* car) {
    if (std::fabs(car->vx) < std::fabs(car_cruise_speed[lane])) {
        car->vx += lane_direction(lane);
        if (shout_state[lane] == -1 && !playing(shout_sound)) {
            sound_play(shout_sound, 0);
            shout_state[lane] = 1;
        }
    } else {
        shout_state[lane] = 0;
    }
    horn_played[lane] = 0;
    brake_played[lane] = 0;
}

void car_brake(int lane, Sprite* car) {
    // Lane 1 brakes on a coin toss each frame.
    if (lane == 1 && level1_random() >= 0.5) return;
    if (car_hit_rider[lane] == 0) {
        if (!horn_played[lane] && !playing(horn_sound)) {
            sound_play(horn_sound, 0);
            horn_played[lane] = 1;
        }
        if (!brake_played[lane] && !playing(brake_sound) && std::fabs(car->vx) >= std::fabs(car_cruise_speed[lane])) {
            sound_play(brake_sound, 0);
            brake_played[lane] = 1;
        }
    }
    car->vx *= BRAKING;
    shout_state[lane] = -1;
    if (std::fabs(car->vx) < 0.1f) {
        car->vx = 0;
        sound_stop(engine_sound(lane));
    }
}

// The rider's feet band meets the car's bottom half, edges included.
bool rows_meet(const Sprite& car) {
    const ContactBox feet = rider_feet_box();
    const ContactBox wheels = bottom_half_box(car);
    return feet.top <= wheels.bottom && wheels.top <= feet.bottom;
}

// 1 or -1 when the car and rider are in contact one move ahead, else 0.
int contact_ahead(int lane, int pxn, int pxr, int cxn, int cxr) {
    if (lane == 0) {
        if (pxn <= cxr && cxr <= pxr) return -1;  // the car's rear is within the rider: passing
        if (cxn <= pxr && pxr <= cxr) return 1;   // its front has reached the rider
    } else {
        if (cxn <= pxr && pxr <= cxr) return -1;
        if (pxn <= cxr && cxr <= pxr) return 1;
    }
    return 0;
}

// 10 when the rider is ahead of the car in its path, -10 when it is beside it, else 0.
int look_ahead(int lane, const Sprite& car, int pxn, int pxr) {
    if (lane == 0) {
        const int cx = static_cast<int>(car.x);
        if (pxn > 640 || cx < 0 || pxr < 0) return 0;
        if (cx > pxr) return CAR_BRAKES;
        if (pxn <= cx) return -CAR_BRAKES;
        return 0;
    }
    const double front = static_cast<double>(car.x) + car.width;
    const int cr = static_cast<int>(front);
    const int e = cr + static_cast<int>(640 - front);
    if (cr > 640 || pxn > 640 || pxr < 0) return 0;
    if (pxn <= e && e <= pxr) return -CAR_BRAKES;
    if (cr <= pxr && pxr < e) return CAR_BRAKES;
    return 0;
}

void engine_update(int lane, double factor) {
    Sprite* car = lane_car[lane];
    if (car->vx == 0) return;
    const int sound = engine_sound(lane);
    sound_set_frequency(sound, static_cast<int>(std::fabs(static_cast<double>(car->vx) - rider.vx) * factor));
    // Frames until the car's left edge reaches the rider's; negative once it has passed.
    const int t = static_cast<int>((static_cast<double>(rider.x) - car->x) / car->vx);
    if (t < 70 && !engine_started[lane] && !playing(sound)) {
        sound_play(sound, 0);
        engine_started[lane] = 1;
    }
}

}  // namespace

void traffic_update() {
    for (int i = 0; i < LANE_COUNT; i++) {
        Sprite* car = lane_car[i];
        const float lane_top = static_cast<float>(LANE_BOTTOM[i] - car->height);
        if (car->y != lane_top) car->y = lane_top;
        if (car->animation != i) sprite_set_animation(car, i);
        sprite_move(car);
        if (car->x + static_cast<double>(car->width) < 0 || car->x > 640) {
            car_respawn(i);
            car = lane_car[i];
        }
        const int c = car_check_rider(i);
        if (c == CAR_HITS) {
            car_hit_rider[i] = 1;
            rider_fall(car->vx);
        } else if (c != CAR_BRAKES) {
            if (car_hit_rider[i] == 0) car_recover(i, car);
        } else {
            car_brake(i, car);
        }
    }
}

// A new car, never the one on the other lane, enters at its lane's edge of the screen.
void car_respawn(int lane) {
    do {
        lane_car[lane] = &cars[static_cast<int>(5 * level1_random())];
    } while (lane_car[0] == lane_car[1]);
    Sprite* car = lane_car[lane];
    car->x = lane == 0 ? 640.0f : static_cast<float>(-car->width);
    const double r = level1_random();
    car->vx = static_cast<float>((r + 1) * 6 * lane_direction(lane) + 2 * lane);
    car_cruise_speed[lane] = car->vx;
    engine_started[lane] = 0;
}

int car_check_rider(int lane) {
    const Sprite& car = *lane_car[lane];
    if (!rows_meet(car)) return 0;
    const int pxn = static_cast<int>(static_cast<double>(rider.x) + rider.vx);
    const int pxr = pxn + rider.width;
    const int cxn = static_cast<int>(static_cast<double>(car.x) + car.vx);
    const int cxr = cxn + car.width;
    if (cxn <= 640 && pxn <= 640 && cxr >= 0 && pxr >= 0) {
        const int contact = contact_ahead(lane, pxn, pxr, cxn, cxr);
        if (contact != 0) return contact;
    }
    return look_ahead(lane, car, pxn, pxr);
}

void cars_draw() {
    for (Sprite* car : lane_car) {
        if (car->vx != 0) sprite_animate(car);
        sprite_draw(car, back_buffer);
    }
    engine_update(0, 3392.3076171875);
    engine_update(1, 4009.0908203125);
}
