// How the overlays reach the one reference-picture window, the large topmost
// picture beside Photoshop (CImageWnd, skin "imagewnd.xml"): the lighting-
// effects teacher picture shows its result picture there while the cursor
// rests on its thumbnail, the step panel its teacher picture.
//
// The window is born and changed on the UI thread only, whichever thread asks
// (the lighting picture runs on the lesson runner's thread). The window's own
// module registers it here at start-up; until then showing and hiding do
// nothing, and tests register what they watch.
#pragma once

#include "cstring.h"

class ReferencePictureWindow {
public:
    virtual ~ReferencePictureWindow() = default;
    // Creates the window when there is none, loads the picture, sizes the
    // window to it and shows it placed by mode: 1 beside Photoshop's rulers,
    // any other mode at its fixed place. Callable from any thread.
    virtual void ShowPicture(const CString& picture, int mode) = 0;
    // Hides the window when it exists. Callable from any thread.
    virtual void Hide() = 0;
};

// The window in use; null puts back the default (nothing is shown). The
// window must outlive its callers.
void SetReferencePictureWindow(ReferencePictureWindow* window);

// The picture in the reference-picture window, placed by mode (the lighting
// picture passes 2, the step panel 1).
void ShowReferencePicture(const CString& picture, int mode);
void HideReferencePicture();
