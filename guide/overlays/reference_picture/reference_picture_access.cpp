/*
 * Forwards show and hide requests through one atomic pointer. Each call loads it once, so the null
 * test and the call use the same window.
 */
#include "reference_picture/reference_picture_access.h"

#include <atomic>

namespace {

std::atomic<ReferencePictureWindow*> s_window(nullptr);

}  // namespace

void SetReferencePictureWindow(ReferencePictureWindow* window) { s_window = window; }

void ShowReferencePicture(const CString& picture, int mode)
{
    if (ReferencePictureWindow* window = s_window.load()) window->ShowPicture(picture, mode);
}

void HideReferencePicture()
{
    if (ReferencePictureWindow* window = s_window.load()) window->Hide();
}
