// Norvatix: a regular DLL whose only code is its application object.
//
// The library exports nothing and does nothing at load beyond constructing the
// application object. Its load always completes: no pause or message box runs
// inside the loader.
#include "winapp.h"

class CNorvatixApp : public CWinApp {
public:
    CNorvatixApp() : CWinApp(nullptr) {}
    ~CNorvatixApp() override = default;
};

static CNorvatixApp theApp;
