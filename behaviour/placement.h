#pragma once
// Where the window opens.
#include "behaviour/window_design.h"

namespace vorlant {

struct Position {
    int left = 0, top = 0;
};

// Top-left corner of the window frame of `frameWidth` x `frameHeight` on a
// screen of `screenWidth` x `screenHeight` pixels whose work area (without
// task bars) is `available`: a third down and centred across the screen,
// then moved inside the work area so the title bar can always be reached (a
// low screen would otherwise put it above the top edge).
Position windowPosition(int screenWidth, int screenHeight, Bounds available, int frameWidth,
                        int frameHeight);

} // namespace vorlant
