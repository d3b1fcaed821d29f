// Level 1's part of the headless trace: its play state and the rider, under their own names.
#include "levels/level1/level1.h"
#include "levels/level1/level1_state.h"

void level1_trace(TraceWriter& out) {
    out.field("time_remaining", time_remaining);
    out.field("scroll_total", scroll_total);
    out.field("level1_result", level1_result);
    out.field("fall_ticks", fall_ticks);
    out.field("blink_ticks", blink_ticks);
    out.field("jumping", jumping);
    out.begin_object("rider");
    out.field("x", rider.x);
    out.field("y", rider.y);
    out.field("vx", rider.vx);
    out.field("vy", rider.vy);
    out.field("animation", rider.animation);
    out.field("frame", rider.frame);
    out.end_object();
}
