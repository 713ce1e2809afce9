// Where the slide player puts a page picture and its last-page button.
#pragma once

#include <windows.h>

// A slide panel: fixed size, the same padding left and right and on top, so
// that the picture is centred in the middle of the player.
struct SlideFit {
    int width = 0;
    int height = 0;
    int pad = 0;     // left and right
    int padTop = 0;  // when the box's width, not its height, limits the picture
};

// The box a page is fitted into: the middle of the player as its client area
// gives it, less the thumbnail column (when it is shown), the column of the
// button that hides it, the title bar and the control bar. 923 x 588 in the
// restored player (its 1100 x 680 skin).
SIZE SlideBox(SIZE client, bool thumbnailsShown);

// In a box of height 588 (the restored player) the panel is 784 x 588
// whatever the picture, 78 pixels from the middle's left edge (its layout's
// padding) where it then lies whole in the box, else centred; otherwise the largest panel of the picture's aspect
// ratio that fits the box. pictureWidth and pictureHeight must be positive.
SlideFit FitSlide(SIZE box, int pictureWidth, int pictureHeight);

// The button laid over the last page ("yindaobtn" or "yindaobtn_again"),
// in client coordinates: 181 x 50 at a client height of 870, scaled with it
// (and 10 % larger), its bottom at 65 % of the height, centred at about
// 49 % of the width right of the thumbnail column.
RECT LastPageButtonRect(int clientWidth, int clientHeight);
