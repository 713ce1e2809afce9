// Where the slide player puts a page picture and its last-page button.
#pragma once

#include <windows.h>

// A slide panel: fixed size, and the same padding left and right so that the
// picture is centred in the middle of the player.
struct SlideFit {
    int width = 0;
    int height = 0;
    int pad = 0;
};

// The box a page is fitted into: 940 x 588 in the restored player (its
// 1100 x 680 skin less the thumbnail column, title and control bars), the
// full-screen client area less the same when maximised.
SIZE SlideBox(bool maximised);

// In a box of height 588 the panel is 784 x 588 whatever the picture;
// otherwise it takes the box's height and the picture's aspect ratio.
// pictureHeight must be positive.
SlideFit FitSlide(SIZE box, int pictureWidth, int pictureHeight);

// The button laid over the last page ("yindaobtn" or "yindaobtn_again"),
// in client coordinates: 181 x 50 at a client height of 870, scaled with it
// (and 10 % larger), its bottom at 65 % of the height, centred at about
// 49 % of the width right of the thumbnail column.
RECT LastPageButtonRect(int clientWidth, int clientHeight);
