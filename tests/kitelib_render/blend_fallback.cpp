// This program draws with the framework's own fallbacks: the first drawing
// calls resolve the blend and gradient functions before anything loads msimg32.
#include <gtest/gtest.h>

#include "blend_fallback.h"
#include "pixel_canvas.h"
#include "render_engine.h"

bool g_fallbackInUse = false;

namespace {
class FallbackBlendEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        g_fallbackInUse = GetModuleHandleA("msimg32.dll") == nullptr;
        PixelCanvas canvas(1, 1);
        const RECT r = {0, 0, 1, 1};
        HBITMAP image = MakeImage(1, 1, {0xFFFFFFFF});
        KiteLib::CRenderEngine::DrawImage(canvas.dc(), image, r, r, r, RECT{0, 0, 0, 0}, true);
        KiteLib::CRenderEngine::DrawGradient(canvas.dc(), r, 0xFF000000, 0xFF000000, true, 8);
        DeleteObject(image);
    }
};
const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new FallbackBlendEnvironment);
}  // namespace
