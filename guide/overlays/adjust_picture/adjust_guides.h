// The step guidance's workers that the adjustment-layer teacher picture
// starts when the learner picks a tab or a page. The guidance registers them
// at start-up (it is built on top of the overlays); until then a pick only
// changes the picture. Each call returns at once: the worker runs on its own
// thread and gets the page names by value.
#pragma once

#include <functional>

#include "cstring.h"

struct AdjustPictureGuides {
    // Frames the "调整图层" or "蒙版" tab of Photoshop's properties panel and
    // tells the learner to click it (AdjustTabGuideThread).
    std::function<void(const CString& page)> startTabGuide;
    // Leads the learner from the previous page to the page in the properties
    // panel's own list (AdjustPageGuideThread).
    std::function<void(const CString& previousPage, const CString& page)> startPageGuide;
};

void SetAdjustPictureGuides(const AdjustPictureGuides& guides);
void StartAdjustTabGuide(const CString& page);
void StartAdjustPageGuide(const CString& previousPage, const CString& page);
