// Level 3's own art: the rooms and their masks from one description, and the level's sprites.
#pragma once
#include "catalogue.h"

void add_level3_art(Catalogue* catalogue);
