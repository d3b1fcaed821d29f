// Contact boxes of Level 1: the rider is judged by its feet band only, the obstacles by part of
// their pictures. Edges are whole pixels and ranges closed, so touching boxes are in contact.
#pragma once
#include "sprites/sprite.h"

struct ContactBox {
    int left, right;
    int top, bottom;
};

// Neither box lies wholly beyond the right edge or left of the screen, and they overlap.
bool boxes_in_contact(const ContactBox& a, const ContactBox& b);

// Rows ft .. ft + h/5 at the bottom of the rider's picture, columns of its whole width.
ContactBox rider_feet_box();
ContactBox manhole_box(const Sprite& manhole);
ContactBox hydrant_box(const Sprite& hydrant);     // its bottom third
ContactBox bottom_half_box(const Sprite& sprite);  // wheelchair and cars
ContactBox goal_box();
