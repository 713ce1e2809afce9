#include "main_bar/skin_change.h"

namespace {

SkinChangedObserver* g_SkinChangedObserver = nullptr;

}  // namespace

SkinChangedObserver* GetSkinChangedObserver()
{
    if (!g_SkinChangedObserver) g_SkinChangedObserver = new SkinChangedObserver;
    return g_SkinChangedObserver;
}
