// The sample skin of the window tests: a 400 x 300 window with a caption band
// (title, minimise, maximise, restore and close buttons), a scrolling list of
// rows (ten of them included from a second file), a label, buttons with a
// picture per state, a text with a link, a child layout and a fade button.
// Its pictures are solid colours, so the screen can be read back.
#pragma once

#include <string>

// Colours of the sample skin's pictures and backgrounds (0x00RRGGBB).
namespace sample {
const unsigned kCaption = 0x2F5D8A;
const unsigned kProbeNormal = 0xD02020;
const unsigned kProbeHot = 0x20B020;
const unsigned kProbePushed = 0x2020D0;
const unsigned kProbeDisabled = 0x808080;
const unsigned kMaxNormal = 0xC0C000;
const unsigned kGreeting = 0x0000C0;
const unsigned kRow = 0xE0E8F0;

// Places in the window's client area.
const int kWidth = 400;
const int kHeight = 300;
const int kProbeX = 294, kProbeY = 98;  // centre of the button "probe"
const int kOffX = 294, kOffY = 146;     // centre of the disabled button "off"
const int kCloseX = 384, kCloseY = 16;  // centre of "closebtn"
const int kMaxX = 352, kMaxY = 16;      // centre of "maxbtn" (and of "restorebtn" once shown)
const int kListX = 90, kListY = 150;    // inside the list
}  // namespace sample

// Writes skin.xml, its included files and its pictures into the folder.
bool WriteSampleSkin(const std::string& folder);
// The sample skin's layout file as text (for mutations).
std::string SampleSkinText();
