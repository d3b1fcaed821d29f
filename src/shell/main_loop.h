// The program's heartbeat: bring-up, one message and one frame per turn at most every 30 ms, take-down.
#pragma once
#include <cstdint>

constexpr uint32_t FRAME_PERIOD_MS = 30;

extern void* app_instance;
extern void* main_window;
extern uint32_t frame_start_tick;

int game_init();
int game_shutdown();
uint32_t frame_clock_start();
uint32_t frame_clock_wait(uint32_t ms);
// One turn of the main loop; false once the quit message has been taken (that turn runs no frame).
bool main_loop_turn();
// Takes the place of the original entry: brings the game up, runs the loop, takes it down.
int game_main();
