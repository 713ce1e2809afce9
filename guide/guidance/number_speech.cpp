#include "number_speech.h"

#include <stdlib.h>

#include "voice/voice_playback.h"

namespace {

const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

CString Digit(char c) { return kDigits[c - '0']; }

// Up to three digits without a leading zero, in words.
void SayWhole(const CString& digits, std::vector<CString>& clips)
{
    int n = atoi(digits);
    int hundreds = n / 100, tens = n / 10 % 10, units = n % 10;
    if (n < 10) {
        clips.push_back(kDigits[n]);
        return;
    }
    if (hundreds) {
        clips.push_back(kDigits[hundreds]);
        clips.push_back("百");
        if (!tens && !units) return;
        if (!tens) {
            clips.push_back("零");
            clips.push_back(kDigits[units]);
            return;
        }
    }
    // "十二" rather than "一十二" at the front; "一百一十" inside.
    if (hundreds || tens > 1) clips.push_back(kDigits[tens]);
    clips.push_back("十");
    if (units) clips.push_back(kDigits[units]);
}

}  // namespace

std::vector<CString> NumberClips(const CString& value)
{
    CString whole, fraction;
    bool negative = false, point = false, any = false;
    for (int i = 0; i < value.GetLength(); ++i) {
        char c = value[i];
        if (c == '-' && !any && !point) negative = true;
        else if (c == '.') point = true;
        else if (c >= '0' && c <= '9') {
            (point ? fraction : whole) += c;
            any = true;
        }
    }
    std::vector<CString> clips;
    if (!any) return clips;
    if (negative) clips.push_back("负");
    if (value.Find('%') >= 0) clips.push_back("百分之");
    if (whole.IsEmpty()) {
        clips.push_back("零");
    } else if (whole.GetLength() <= 3 && (whole[0] != '0' || whole.GetLength() == 1)) {
        SayWhole(whole, clips);
    } else {
        for (int i = 0; i < whole.GetLength(); ++i) clips.push_back(Digit(whole[i]));
    }
    if (!fraction.IsEmpty()) {
        clips.push_back("点");
        for (int i = 0; i < fraction.GetLength(); ++i) clips.push_back(Digit(fraction[i]));
    }
    if (value.Find("°") >= 0) clips.push_back("度");
    return clips;
}

void GuideNumberTyping(CString value)
{
    for (const CString& clip : NumberClips(value)) PlayVoicePrompt(clip);
}
