// Runs the real game in-process on the headless backend, in the generated asset folder.
#pragma once
#include <cstdint>
#include <string>

#include "headless_display.h"

// Puts the shell's variables back to their values at program start.
void reset_shell_state();

class HeadlessGame {
public:
    explicit HeadlessGame(uint32_t seed = 1, const std::string& asset_dir = BRINDLEWAY_ASSET_DIR);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Key presses as the platform delivers them: the key table and the press's message.
    void press(const char* key);
    void release(const char* key);
    void tap(const char* key);  // press and release before the next turn
    void click(int x, int y);
    // Puts the game straight into a level's play: no page over it, its help page dismissed.
    void play(int32_t state);
    // One turn of the main loop; false once the game has quit.
    bool turn();
    // Runs n turns (fewer if the game quits); returns the turns run.
    int run(int n);
    uint16_t pixel(int x, int y) const;
    bool running() const { return running_; }

private:
    std::string previous_dir_;
    bool running_ = true;
};
