// The lessons' own recognitions (lesson_recognitions.h) with the client's
// dictionaries as the build renders them into bin: each call keeps its answer.
#include <gtest/gtest.h>

#include "lesson_recognitions.h"

namespace {

std::string Utf8(const std::wstring& text)
{
    char out[512] = "";
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out, sizeof out, nullptr, nullptr);
    return out;
}

}  // namespace

TEST(LessonRecognitions, EachCallGivesItsAnswer)
{
    TextDictionary dicts[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(dicts[i].LoadFile(kClientDictionaries[i].file))
            << Utf8(kClientDictionaries[i].file) << " not rendered by the build (target imagematch_dictionaries)";
    for (const LessonRecognition& call : LessonRecognitions()) {
        const PixelImage image = LessonRecognitionImage(call);
        EXPECT_EQ(Utf8(RunLessonRecognition(call, image, dicts[call.dict])), Utf8(call.answer)) << call.what;
    }
}
