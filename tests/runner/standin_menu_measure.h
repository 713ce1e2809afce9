// The stand-in editor measures its own menus' items: under Wine another
// process cannot read them, so the menu steps' tests measure through it.
#pragma once

#include "popup_menus.h"
#include "standin_client.h"

class StandinMenuMeasure : public MenuItemMeasure {
public:
    explicit StandinMenuMeasure(const EditorStandin& editor) : editor_(editor) {}
    bool ItemRect(HMENU menu, int position, RECT& rect) override { return editor_.MenuItemRect(menu, position, rect); }

private:
    const EditorStandin& editor_;
};
