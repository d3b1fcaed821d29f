// The headless backend on its own, and with a display: what the graphics tests need of the game.
#pragma once

// Opens the headless backend with its virtual clock at 0; throws when it cannot.
void open_headless_backend();

// A headless backend and a 640 x 480 display, without the game's assets or levels.
class HeadlessDisplay {
public:
    HeadlessDisplay();
    ~HeadlessDisplay();
};
