// The guide client's skin folder (Skin\Player) as the main bar leaves it at
// start-up: main.xml read first, so its shared fonts and styles serve every
// other window's layout. Loaded once per test program.
#pragma once

#include "dialog_builder.h"
#include "paint_manager.h"

// false when main.xml cannot be read.
inline bool UseGuideSkin()
{
    static const bool loaded = [] {
        KiteLib::CPaintManagerUI::SetResourcePath(".\\Skin\\Player\\");
        KiteLib::CPaintManagerUI styles;
        KiteLib::CDialogBuilder builder;
        return builder.Create("main.xml", nullptr, nullptr, &styles) != nullptr;
    }();
    return loaded;
}
