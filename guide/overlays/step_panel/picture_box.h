// How the step panel's picture box (310 x 186) shows a picture: a smaller
// picture at its own size, centred; any other fitted into the box keeping its
// proportions, centred along the other side.
#pragma once

#include <windows.h>

const int kPictureBoxWidth = 310;
const int kPictureBoxHeight = 186;

struct PictureBoxFit {
    int width, height;  // the picture button's fixed size
    RECT padding;       // its padding inside the box (left, top, right, bottom)
};

PictureBoxFit FitPictureInBox(int pictureWidth, int pictureHeight);
