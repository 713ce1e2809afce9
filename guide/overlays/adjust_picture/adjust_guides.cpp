/*
 * Keeps the registered guide callbacks behind a lock and starts them on request; an unset one is
 * skipped.
 */
#include "adjust_picture/adjust_guides.h"

#include <mutex>

namespace {

std::mutex s_lock;
AdjustPictureGuides s_guides;

AdjustPictureGuides Registered()
{
    std::lock_guard<std::mutex> hold(s_lock);
    return s_guides;
}

}  // namespace

void SetAdjustPictureGuides(const AdjustPictureGuides& guides)
{
    std::lock_guard<std::mutex> hold(s_lock);
    s_guides = guides;
}

void StartAdjustTabGuide(const CString& page)
{
    // Works on a copy, so the callback runs with s_lock released and may itself register guides.
    AdjustPictureGuides guides = Registered();
    if (guides.startTabGuide) guides.startTabGuide(page);
}

void StartAdjustPageGuide(const CString& previousPage, const CString& page)
{
    AdjustPictureGuides guides = Registered();
    if (guides.startPageGuide) guides.startPageGuide(previousPage, page);
}
