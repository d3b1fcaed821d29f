// The rider's colours, the same in every picture the rider appears in.
#pragma once
#include "kit/draw_kit.h"

namespace rider_palette {
inline const Rgb SKIN = hex(0xF0BE96);
inline const Rgb HAIR = hex(0x6E4628);
inline const Rgb CAP = hex(0xE03C32);
inline const Rgb HOODIE = hex(0x1EA096);
inline const Rgb PANTS = hex(0x324682);
inline const Rgb SHOE = hex(0xF4F4F0);
inline const Rgb BAG = hex(0xFFC828);
}  // namespace rider_palette
