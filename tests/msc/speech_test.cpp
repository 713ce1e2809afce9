// msc.dll speaks: GBK text in, audible 16 kHz Mandarin out, in pieces, as the
// guide client fetches it. The test program imports msc.dll by ordinal, as the
// client does.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "speech_cycle.h"

namespace {

// "点击图层面板，然后选择新建图层。": 14 characters, 2 pauses (GBK in this build).
const std::string kSentence = "点击图层面板，然后选择新建图层。";
const int kSentenceSyllables = 14;

size_t LoudWindows(const std::vector<double>& energy, double threshold)
{
    return static_cast<size_t>(std::count_if(energy.begin(), energy.end(), [&](double e) { return e > threshold; }));
}

// Starts of loud stretches after a quiet one: roughly the syllables heard.
// Where a call through this address lands. The 32-bit compiler may hand out the
// address of the program's import stub ("jmp [slot]") for a function of a DLL;
// the stub jumps to what the loader put in its slot.
FARPROC CallTarget(FARPROC address)
{
    const BYTE* code = reinterpret_cast<const BYTE*>(address);
    if (code[0] == 0xFF && code[1] == 0x25) {
#ifdef _WIN64
        // jmp [rip + disp32]
        const INT32 disp = *reinterpret_cast<const INT32*>(code + 2);
        return *reinterpret_cast<FARPROC const*>(code + 6 + disp);
#else
        // jmp [absolute slot]
        return **reinterpret_cast<FARPROC* const*>(code + 2);
#endif
    }
    return address;
}

int Onsets(const std::vector<double>& energy, double loud, double quiet)
{
    int onsets = 0;
    bool inSound = false;
    for (double e : energy) {
        if (!inSound && e > loud) {
            ++onsets;
            inSound = true;
        } else if (inSound && e < quiet) {
            inSound = false;
        }
    }
    return onsets;
}

}  // namespace

TEST(SpeechEngineExports, SixEntryPointsAtTheirOrdinalsAndNoNames)
{
    HMODULE msc = GetModuleHandleA("msc.dll");
    ASSERT_TRUE(msc);
    struct Entry {
        int ordinal;
        const char* name;
        FARPROC imported;
    } entries[] = {
        {1, "MSPLogin", reinterpret_cast<FARPROC>(&MSPLogin)},
        {2, "MSPLogout", reinterpret_cast<FARPROC>(&MSPLogout)},
        {30, "QTTSSessionBegin", reinterpret_cast<FARPROC>(&QTTSSessionBegin)},
        {31, "QTTSSessionEnd", reinterpret_cast<FARPROC>(&QTTSSessionEnd)},
        {32, "QTTSTextPut", reinterpret_cast<FARPROC>(&QTTSTextPut)},
        {33, "QTTSAudioGet", reinterpret_cast<FARPROC>(&QTTSAudioGet)},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        FARPROC byOrdinal = GetProcAddress(msc, MAKEINTRESOURCEA(e.ordinal));
        ASSERT_TRUE(byOrdinal);
        EXPECT_EQ(byOrdinal, CallTarget(e.imported));
    }
    // Nothing else: no names at all (the synthesiser inside exports nothing), and
    // the ordinals between 2 and 30 are empty.
    const BYTE* base = reinterpret_cast<const BYTE*>(msc);
    const IMAGE_NT_HEADERS* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const IMAGE_EXPORT_DIRECTORY* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    EXPECT_EQ(exports->NumberOfNames, 0u);
    const DWORD* functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
    int used = 0;
    for (DWORD i = 0; i < exports->NumberOfFunctions; ++i) used += functions[i] != 0;
    EXPECT_EQ(used, 6);
}

TEST(SpeechEngineAudio, GbkSentenceGivesSyllabicSpeechInPiecesWithTheEndLast)
{
    SpokenAudio audio = Speak(kSentence);
    ASSERT_EQ(audio.error, 0);
    EXPECT_TRUE(audio.firstAnswerNotReady);
    EXPECT_TRUE(audio.ended);
    ASSERT_FALSE(audio.pieces.empty());
    for (unsigned piece : audio.pieces) {
        EXPECT_LE(piece, 16000u);
        EXPECT_EQ(piece % 2, 0u);  // whole 16-bit samples
    }
    // Spoken Mandarin at the voice's own speed: a syllable takes 0.15 s to 0.6 s.
    EXPECT_GT(audio.Seconds(), 0.15 * kSentenceSyllables);
    EXPECT_LT(audio.Seconds(), 0.6 * kSentenceSyllables);

    // Not silence, not a steady tone: loud 20 ms windows over much of the time,
    // and loudness that rises and falls with the syllables.
    std::vector<double> energy = WindowEnergy(audio.samples, 320);
    double peak = *std::max_element(energy.begin(), energy.end());
    EXPECT_GT(peak, 1000.0);
    EXPECT_GT(LoudWindows(energy, peak / 10), energy.size() / 3);
    EXPECT_LT(LoudWindows(energy, peak / 10), energy.size());
    EXPECT_GE(Onsets(energy, peak / 4, peak / 12), kSentenceSyllables / 3);

    CreateDirectoryA("..\\artefacts", nullptr);
    EXPECT_TRUE(WriteWav("..\\artefacts\\speech_prompt.wav", audio.samples));
}

TEST(SpeechEngineAudio, SpeedChangesTheLengthVolumeTheLoudness)
{
    SpokenAudio slow = Speak(kSentence, WithParam("speed", "20"));
    SpokenAudio usual = Speak(kSentence);
    SpokenAudio fast = Speak(kSentence, WithParam("speed", "80"));
    ASSERT_EQ(slow.error, 0);
    ASSERT_EQ(fast.error, 0);
    EXPECT_GT(slow.Seconds(), usual.Seconds() * 1.2);
    EXPECT_LT(fast.Seconds(), usual.Seconds() / 1.2);

    auto peakOf = [](const SpokenAudio& a) {
        std::vector<double> e = WindowEnergy(a.samples, 320);
        return *std::max_element(e.begin(), e.end());
    };
    SpokenAudio quiet = Speak(kSentence, WithParam("volume", "20"));
    SpokenAudio loud = Speak(kSentence, WithParam("volume", "80"));
    ASSERT_EQ(quiet.error, 0);
    EXPECT_GT(peakOf(loud), peakOf(quiet) * 2.5);
}

TEST(SpeechEngineAudio, Utf8TextAndLatinWordsSpeakToo)
{
    // "Photoshop 图层" in UTF-8, written as bytes: this build turns literals into GBK.
    SpokenAudio audio = Speak("Photoshop \xE5\x9B\xBE\xE5\xB1\x82", WithParam("text_encoding", "utf8"));
    ASSERT_EQ(audio.error, 0);
    EXPECT_GT(audio.Seconds(), 0.5);
}

TEST(SpeechEngineAudio, PunctuationOnlyEndsWithoutAudio)
{
    SpokenAudio audio = Speak("，。");
    EXPECT_EQ(audio.error, 0);
    EXPECT_TRUE(audio.ended);
    EXPECT_LT(audio.Seconds(), 1.0);
}
