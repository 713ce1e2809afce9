// Colour search on a pixel buffer (FindColor). A pixel matches a colour
// description "rrggbb-ddeedd" when each channel lies within the deviation;
// a similarity below 1 widens every deviation by (1 - similarity) x 255.
// Directions as for pictures (picture_search.h).
#pragma once

#include <string>

#include "picture_search.h"
#include "work_budget.h"

// False when no pixel matches, or when the budget ran out first.
bool FindColour(const PixelImage& image, const PixelRect& area, const std::wstring& colours, double similarity,
                int direction, PicturePoint* found, WorkBudget& budget);
