// A skin is outside input. Broken skins give the framework's error box (and
// the program's end with code 1) or a window whose unusable parts are
// skipped, never a crash or a hang: a table of broken skins run through the
// skinned test program, and a bounded, seeded run of mutations of the sample
// skin built and painted in this process.
#include <gtest/gtest.h>

#include <string>

#include "paint_manager.h"
#include "sample_skin.h"
#include "skin_app_run.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// Damaged layouts are written into a fresh folder next to the sample skin and loaded from there.
// The first test passes each table entry to RunSkin and compares both the outcome and the exit
// code. The second sends 300 texts from one Mutator through a builder in this process, with one
// window and one paint manager for all rounds. The seed and the order of the draws fix those
// texts, so a change to either gives a different run.
std::string Nested(int depth)
{
    // The tags stay balanced, so only the depth can upset the parser: depth 2 gives two opening
    // and two closing VerticalLayout tags inside the Window.
    std::string text = "<Window>";
    for (int i = 0; i < depth; i++) text += "<VerticalLayout>";
    for (int i = 0; i < depth; i++) text += "</VerticalLayout>";
    return text + "</Window>";
}

// A tiny random source of our own, so every run mutates alike.
class Mutator {
public:
    explicit Mutator(unsigned seed) : state_(seed) {}
    unsigned Next(unsigned bound)
    {
        // Unsigned arithmetic wraps without undefined behaviour. The result leaves out the low
        // eight bits, which repeat after short periods in a generator of this kind.
        state_ = state_ * 1103515245u + 12345u;
        // A bound of 0 yields 0 instead of a division by zero, but the state has still moved on.
        return bound == 0 ? 0 : (state_ >> 8) % bound;
    }
    std::string Mutate(std::string text)
    {
        static const char kBytes[] = "<>/=\"' {}#,-9&;x\xB5\xE7";
        static const char* const kNumbers[] = {"2147483647", "-2147483648", "99999", "-1", "0"};
        // One to four edits on the caller's copy. The loop also ends once an erase has emptied the
        // text, so each edit starts with a valid index.
        const unsigned operations = 1 + Next(4);
        for (unsigned i = 0; i < operations && !text.empty(); i++) {
            const size_t at = Next(static_cast<unsigned>(text.size()));
            // The span may reach past the end; erase and substr cut it there. With 10 characters,
            // at 8 and span 5, two characters are affected.
            const size_t span = 1 + Next(24);
            switch (Next(5)) {
            case 0: text.erase(at, span); break;
            case 1: text.insert(Next(static_cast<unsigned>(text.size())), text.substr(at, span)); break;
            // The minus one keeps the literal's closing zero byte out of the draw.
            case 2: text[at] = kBytes[Next(sizeof(kBytes) - 1)]; break;
            case 3: text.insert(at, kNumbers[Next(5)]); break;
            default: {
                const size_t other = Next(static_cast<unsigned>(text.size()));
                const std::string a = text.substr(at, span);
                text.erase(at, span);
                // The target was drawn before the erase and may now lie past the end. With 10
                // characters, at 2, span 5 and other 9, five remain and the piece is appended.
                text.insert(other < text.size() ? other : text.size(), a);
            }
            }
        }
        return text;
    }

private:
    unsigned state_;
};

}  // namespace

TEST(BrokenSkinTest, ErrorBoxOrSkippedParts)
{
    WaitForDesktop();
    const std::string folder = FreshFolder("broken");
    ASSERT_TRUE(WriteSampleSkin(folder));
    // Each level asks for itself three times, so an unguarded loop would also grow threefold per
    // level.
    ASSERT_TRUE(WriteText(folder + "loop.xml", "<Window><Label/><Include source=\"loop.xml\" count=\"3\"/></Window>"));
    ASSERT_TRUE(WriteText(folder + "selfchild.xml", "<Window><ChildLayout xmlfile=\"selfchild.xml\"/></Window>"));
    std::string garbage;
    // Since 37 is odd, 256 steps reach each byte value once, zero included; 512 steps go round
    // twice.
    for (int i = 0; i < 512; i++) garbage += static_cast<char>((i * 37 + 11) & 0xFF);

    struct Case {
        const char* what;
        std::string text;  // empty name: the file is not written
        SkinOutcome outcome;
    };
    const Case cases[] = {
        {"empty file", "", SkinOutcome::ErrorBox},
        {"unterminated element", "<Window><VerticalLayout><Label>", SkinOutcome::ErrorBox},
        {"left open below the root only", "<Window><VerticalLayout>", SkinOutcome::Window},
        {"binary garbage", garbage, SkinOutcome::ErrorBox},
        {"resources only", "<Window><Font id=\"1\" name=\"x\"/><Style name=\"s\" value=\"\"/></Window>",
         SkinOutcome::ErrorBox},
        {"nesting too deep", Nested(400), SkinOutcome::ErrorBox},
        {"unknown classes", "<Window><Frob/><VerticalLayout><Blah><Label/></Blah><Label/></VerticalLayout></Window>",
         SkinOutcome::Window},
        {"missing pictures",
         "<Window><VerticalLayout bkimage=\"nope.png\"><Button normalimage=\"gone.png\" stateimage=\"no.png\" "
         "statecount=\"3\"/><Label showhtml=\"true\" text=\"{i none.png 3 1}x\"/></VerticalLayout></Window>",
         SkinOutcome::Window},
        {"include loop", "<Window><VerticalLayout><Include source=\"loop.xml\"/></VerticalLayout></Window>",
         SkinOutcome::Window},
        {"child layout of itself", "<Window><VerticalLayout><ChildLayout xmlfile=\"selfchild.xml\"/></VerticalLayout></Window>",
         SkinOutcome::Window},
        {"huge include count",
         "<Window><VerticalLayout vscrollbar=\"true\"><Include source=\"row.xml\" count=\"2147483647\"/>"
         "</VerticalLayout></Window>",
         SkinOutcome::Window},
        {"absurd sizes",
         "<Window size=\"99999,99999\" caption=\"0,0,0,-5\" roundcorner=\"99999,99999\" mininfo=\"-5,-5\" "
         "shadowsize=\"99\" shadowsharpness=\"-3\" showshadow=\"true\"><Font id=\"2\" name=\"x\" size=\"2147483647\"/>"
         "<VerticalLayout inset=\"-99999,2147483647,5\" childpadding=\"-2147483647\" vscrollbar=\"true\" hscrollbar=\"true\">"
         "<Control height=\"2147483647\" width=\"-7\" minheight=\"99999999\" padding=\"-99999,5\"/>"
         "<TileLayout itemsize=\"-5\" columns=\"-3\" childpadding=\"99999\"><Control/><Control/></TileLayout>"
         "<Label font=\"2\" showhtml=\"true\" text=\"{f x 2147483647}a{i a.png 2147483647 -9}{x 2147483647}b{y -99999}c"
         "{p -999999}d{c #FFFFFFFFFFFF}e\"/><ScrollBar range=\"2147483647\" value=\"2147483647\" linesize=\"0\" "
         "height=\"20\"/><Text text=\"{a x}y{/a}\" showhtml=\"true\" autocalcwidth=\"true\"/>"
         "<HorizontalLayout sepwidth=\"-99999\"><Button textpadding=\"99999\" text=\"w\" autocalcwidth=\"true\"/>"
         "</HorizontalLayout></VerticalLayout></Window>",
         SkinOutcome::Window},
    };
    for (const Case& c : cases) {
        // The index comes from the element's address, so the loop variable must stay a reference.
        const std::string file = std::string("case_") + std::to_string(&c - cases) + ".xml";
        ASSERT_TRUE(WriteText(folder + file, c.text)) << c.what;
        // This start value is neither 0 nor 1, so a run that stores no exit code fails the check
        // below.
        DWORD code = STILL_ACTIVE;
        const SkinOutcome outcome = RunSkin(folder, file, &code);
        EXPECT_EQ(c.outcome, outcome) << c.what;
        EXPECT_EQ(c.outcome == SkinOutcome::ErrorBox ? 1u : 0u, code) << c.what;
    }
}

// Every mutation of the sample skin either builds nothing or builds a tree
// that lays out and paints; the run is bounded and always the same.
TEST(BrokenSkinTest, MutationsOfAWorkingSkin)
{
    WaitForDesktop();
    const std::string folder = FreshFolder("mutations");
    ASSERT_TRUE(WriteSampleSkin(folder));
    CPaintManagerUI::SetResourcePath(folder.c_str());
    const std::string original = SampleSkinText();
    Mutator mutator(20240613);
    int built = 0;
    const int kMutations = 300;
    // One window for the whole run; each build binds its manager afresh.
    HostWindow host;
    host.Open(50, 50, 400, 300);
    for (int i = 0; i < kMutations; i++) {
        const std::string skin = mutator.Mutate(original);
        ASSERT_TRUE(WriteText(folder + "mutated.xml", skin));
        host.pm.Init(host.GetHWND(), "mutations");
        CDialogBuilder builder;
        CControlUI* root = builder.Create("mutated.xml", static_cast<LPCSTR>(nullptr), nullptr, &host.pm);
        // A refused text is a valid result; the window simply serves the next round.
        if (root == nullptr) continue;
        built++;
        // The test does not delete the root after this point, unlike a root that was never
        // attached.
        host.pm.AttachDialog(root);
        LayOutNow(host);
        SendMessageA(host.GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
        // The requested width runs from 300 to 349 and differs from the previous round's, so the
        // tree is laid out at changing sizes. Round 57 asks for 307.
        SetWindowPos(host.GetHWND(), nullptr, 0, 0, 300 + i % 50, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        LayOutNow(host);
    }
    // The run reaches both paths: trees that build and texts refused.
    EXPECT_GT(built, 0);
    EXPECT_LT(built, kMutations);
    CPaintManagerUI::SetResourcePath("");
}
