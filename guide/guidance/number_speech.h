// Values spoken as Chinese numerals, one recorded clip per word: the digits
// "零" to "九", "十", "百", "点", "度", "百分之" and "负". A step that asks
// for a value says it this way ("设置为" ... "百分之" "五十").
#pragma once

#include <vector>

#include "cstring.h"

// The clips of a value written as text, in speaking order:
//   "负" first for a leading minus sign;
//   "百分之" before a value that holds '%';
//   the integer part with "十" and "百" up to three digits ("十二", "二十",
//   "一百零五", "一百二十"), longer ones (and ones with leading zeros) digit
//   by digit;
//   "点" and the decimals digit by digit;
//   "度" last for a value that holds '°'.
// Other characters are not spoken; a text without digits gives no clips.
std::vector<CString> NumberClips(const CString& value);

// Speaks the clips one after another through PlayVoicePrompt; types nothing
// and returns when the last clip has played.
void GuideNumberTyping(CString value);
