// The lesson end (the signed progress report, the end message, the slides
// offered) and a whole lesson of steps the runner has no handler for.
#include "runner_fixture.h"

#include <shlobj.h>

#include <fstream>
#include <sstream>

#include "loop/lesson_end.h"
#include "client_log.h"
#include "loop/runner_states.h"
#include "loop/start_up.h"
#include "web_test_support.h"

namespace {

// Counts progress reports whose raw body contains marker. The body is URL-encoded, so a course
// path must be given with %2F for its slashes. It is a plain substring match: "uid=u8" would count
// u88 and u89 alike.
size_t CountJournal(const char* marker)
{
    size_t n = 0;
    for (const JournalEntry& e : FetchJournal())
        if (e.path == "/api/soft/part_process" && e.body.find(marker) != std::string::npos) ++n;
    return n;
}

// Sets whether the slide file is there for one scope. The path is asked for once and kept, so the
// destructor deletes the very file the constructor dealt with. The file is empty: its presence is
// what these tests vary.
class SlideFile {
public:
    explicit SlideFile(bool present) : path_(AfterClassSlideFile())
    {
        if (!present) {
            DeleteFileA(path_);
            return;
        }
        // CreateFileA makes no folders, so the path's folder part is created first.
        CString folder = path_.Left(path_.ReverseFind('\\'));
        SHCreateDirectoryExA(nullptr, folder, nullptr);
        HANDLE file = CreateFileA(path_, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(file);
    }
    ~SlideFile() { DeleteFileA(path_); }

private:
    CString path_;
};

}  // namespace

TEST_F(RunnerLesson, LessonEndSendsOneSignedReportOfAHundredPercent)
{
    UseLocalService();
    g_CoursePath = "35/1011/38/1088";  // a course no other test program reports on
    // A count without step records is enough here, because the steps are not run: ReadStepCount
    // alone puts the runner in the state LessonEnd starts from.
    WriteScript({"veskNUM=3"});
    {
        // The part after the comma becomes the report's uid. The braces end the shared text's life
        // before the second half of the test, which needs it gone.
        LauncherSharedText shared("1,u88");
        LessonRunner runner;
        ReadStepCount(runner);  // the script's three steps have run
        EXPECT_EQ(RunnerState::Finished, LessonEnd(runner));
    }
    JournalEntry entry;
    ASSERT_TRUE(FindJournalEntry("/api/soft/part_process", "uid=u88", entry));
    EXPECT_TRUE(entry.goodToken);
    // The path is percent-encoded in the body, while the token is computed over the path with its
    // plain slashes.
    EXPECT_EQ("path=35%2F1011%2F38%2F1088&process=100&uid=u88&token=d4598a95983f3478e386010c035fa32a", entry.body)
        << "the token is md5(md5(\"path:35/1011/38/1088;process:100;uid:u88;\") + \"ZuRimb\")";
    EXPECT_EQ(1u, CountJournal("uid=u88"));

    // Without the launcher's text nothing is sent, and the rest still runs.
    // (Other test programs use the service meanwhile: only this course counts.)
    const size_t before = CountJournal("38%2F1088");
    LessonRunner runner;
    ReadStepCount(runner);  // the script's three steps have run
    EXPECT_EQ(RunnerState::Finished, LessonEnd(runner));
    EXPECT_EQ(before, CountJournal("38%2F1088"));
    // The messages are not cleared between the two endings, so two of them show that the
    // unreported ending told the learner too.
    EXPECT_EQ(2u, Messages().size());
}

TEST_F(RunnerLesson, LessonEndMessageOffersTheSlidesWhenThereAreSome)
{
    WriteScript({"veskNUM=3"});
    // idle and shown are the expected call counts. With slides, answer 1 gives both calls and
    // answer 2 neither; without slides, answer 1 gives the idle call alone.
    struct Case {
        bool slides;
        UINT answer;
        const char* text;
        int idle, shown;
    } cases[] = {
        {true, 1, "引导部分结束，是否观看课后总结？", 1, 1},
        {true, 2, "引导部分结束，是否观看课后总结？", 0, 0},  // closed, or play again
        {false, 1, "引导部分结束", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SlideFile slide(c.slides);
        {
            CAutoLock hold(lock_);
            messages_.clear();
        }
        idleCalls_ = slidesShown_ = lessonEndedMarks_ = 0;
        int playAgainOffered = -1;
        // The flag is back at 0 by the time LessonEnd returns, so it is sampled while the message
        // is up. A value still at -1 would mean that no message came.
        onMessage_ = [&](const std::string&) { playAgainOffered = g_ShowPlayAgain; };
        messageResult_ = c.answer;
        // The coordinate and the document list get non-empty values, so that the zeros checked
        // below can only come from LessonEnd clearing them.
        g_standard_x = 40;
        g_DocumentList.Update([](CFileInfoArray& docs) { docs.Add(File_info()); });

        LessonRunner runner;
        ReadStepCount(runner);  // the script's three steps have run
        EXPECT_EQ(RunnerState::Finished, LessonEnd(runner));
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ("Vesk提示", Messages()[0].title);
        EXPECT_EQ(c.text, Messages()[0].text);
        EXPECT_EQ(1, playAgainOffered) << "the end message offers to play again";
        EXPECT_EQ(0, g_ShowPlayAgain.load());
        EXPECT_EQ(1, lessonEndedMarks_.load());
        EXPECT_EQ(c.idle, idleCalls_.load());
        EXPECT_EQ(c.shown, slidesShown_.load());
        EXPECT_EQ(0, g_standard_x.load());
        EXPECT_EQ(0, (int)g_DocumentList.Get().GetSize());
        // The hook holds a reference to playAgainOffered, which dies with this pass of the loop.
        onMessage_ = nullptr;
    }
}

TEST_F(RunnerLesson, StepsWithoutAHandlerEndThroughTheTailAndTheLessonRunsToItsEnd)
{
    // Each record falls out at another point: vesk1 has a type the runner takes but an unknown
    // action, vesk2 and vesk4 an unknown type with a valid action, vesk3 an empty action.
    WriteScript({"veskNUM=4", "vesk1=M,NO_SUCH_ACTION,x", "vesk2=NO_SUCH_TYPE,LB,x", "vesk3=M,,x",
                 "vesk4=NO_SUCH_TYPE_2,S,x"});
    // The log is read from this offset on, so lines of earlier tests cannot satisfy the searches
    // below.
    const std::streamoff logStart = ClientLogSize();
    LessonRunner runner;
    ReadStepCount(runner);
    FindStartStep(runner);
    EXPECT_EQ(RunnerState::Finished, RunLesson(runner, EnterStepLoop(runner)));
    EXPECT_EQ(4, runner.step_index);
    EXPECT_EQ(3, g_CurrentStep.load());
    ASSERT_EQ(1u, Messages().size());
    // Only the beginning is compared, since the text goes on with a question about the slides when
    // a slide file exists.
    EXPECT_EQ("引导部分结束", Messages()[0].text.substr(0, std::string("引导部分结束").size()));

    const std::string log = ClientLogSince(logStart);
    EXPECT_NE(std::string::npos, log.find("step 1 runs: type \"M\""));
    EXPECT_NE(std::string::npos, log.find("step 1: action \"NO_SUCH_ACTION\" has no handler"));
    EXPECT_NE(std::string::npos, log.find("step 2: type \"NO_SUCH_TYPE\" has no handler"));
    EXPECT_EQ(std::string::npos, log.find("step 3 runs")) << "a step without an action is skipped";
    EXPECT_NE(std::string::npos, log.find("step 3: record vesk3 names no action (field 1 is empty); the step is passed over"))
        << "and said so";
    EXPECT_NE(std::string::npos, log.find("step 4: type \"NO_SUCH_TYPE_2\" has no handler"));
}

// The closing tip needs both the lesson's name and "引导1" in field 0. Each of the other two cases
// breaks one of these conditions and must get the ordinary end message.
TEST_F(RunnerLesson, TheFirstLessonEndsWithItsClosingTipInGuidedModeOnly)
{
    struct Case {
        const char* lesson;
        const char* guide;  // field 0 of the closing tip record
        const char* title;
        bool voice;
        int radioAfter;
    } cases[] = {
        {"Ps使用环境介绍", "引导1", "学完了", true, 0},
        {"Ps使用环境介绍", "引导0", "Vesk提示", false, 1},
        {"另一课", "引导1", "Vesk提示", false, 1},  // another lesson: the mode stays
    };
    // The bubble itself needs the product's skin: here the tip is only placed
    // (its record), not shown.
    g_HintsEnabled = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + " " + c.guide);
        // The ini file outlives a case, so the text the first case leaves there would otherwise be
        // read again in the next.
        WritePrivateProfileStringA("RECT", "str", "", ".//tip_rect.ini");
        // Counted from 0 between the asterisks, field 6 (学完了) is the message's title and field 7
        // (恭喜完成第一课) the tip's text. The value of vesk0_0 names the voice file's folder.
        WriteScript({"veskNUM=3", "vesk0_0=环境", std::string("_vesk49中=") + c.guide + "*位置1*0*0*0*0*学完了*恭喜完成第一课"});
        g_CurrentLessonName = c.lesson;
        // Starting from 1 makes the 0 expected after the tip a change LessonEnd has made.
        g_bRadio = 1;
        {
            CAutoLock hold(lock_);
            messages_.clear();
            voices_.clear();
        }
        LessonRunner runner;
        ReadStepCount(runner);  // the script's three steps have run
        EXPECT_EQ(RunnerState::Finished, LessonEnd(runner));
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ(c.title, Messages()[0].title);
        EXPECT_EQ(c.radioAfter, g_bRadio.load());
        CAutoLock hold(lock_);
        char tip[200] = "";
        GetPrivateProfileStringA("RECT", "str", "", tip, sizeof tip, ".//tip_rect.ini");
        EXPECT_EQ(c.voice ? "恭喜完成第一课" : "", std::string(tip));
        if (c.voice) {
            ASSERT_EQ(1u, voices_.size());
            EXPECT_EQ(folder_ + "\\voice\\小白模式\\环境\\_vesk49中", voices_[0]);
        } else {
            EXPECT_TRUE(voices_.empty());
        }
    }
    // These globals outlast the test, so they are put back for the tests that follow.
    g_CurrentLessonName = "";
    g_HintsEnabled = 1;
}

TEST_F(RunnerLesson, ALessonWithoutStepsIsNotReportedAsTakenAndTheLearnerIsToldWhy)
{
    UseLocalService();
    g_CoursePath = "35/1011/38/1089";  // a course no other test program reports on
    // The launcher's text is present here, so the lack of a report must come from the step count
    // and not from a missing uid.
    LauncherSharedText shared("1,u89");
    SlideFile slide(true);  // slides there are, but nothing was learnt to sum up
    // nullptr stands for a script that holds a step record but no veskNUM line; the others are a
    // zero, a text that is no number and a negative count.
    const char* const counts[] = {nullptr, "veskNUM=0", "veskNUM=abc", "veskNUM=-2"};
    for (const char* count : counts) {
        SCOPED_TRACE(count ? count : "no step count");
        WriteScript(count ? std::vector<std::string>{count} : std::vector<std::string>{"vesk1=M,S,a"});
        {
            CAutoLock hold(lock_);
            messages_.clear();
        }
        idleCalls_ = slidesShown_ = lessonEndedMarks_ = 0;
        // Starting at -1 keeps "the message came and offered no replay" (0) apart from "no message
        // came".
        int playAgainOffered = -1;
        onMessage_ = [&](const std::string&) { playAgainOffered = g_ShowPlayAgain; };
        const std::streamoff logStart = ClientLogSize();

        LessonRunner runner;
        ReadStepCount(runner);
        FindStartStep(runner);
        EXPECT_EQ(RunnerState::Finished, RunLesson(runner, EnterStepLoop(runner)));
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ("Vesk提示", Messages()[0].title);
        EXPECT_EQ(kNoStepsText, Messages()[0].text);
        EXPECT_EQ(0, playAgainOffered) << "there is nothing to play again";
        EXPECT_EQ(1, lessonEndedMarks_.load());
        EXPECT_EQ(1, idleCalls_.load()) << "the bar is back in its idle form";
        EXPECT_EQ(0, slidesShown_.load());
        EXPECT_NE(std::string::npos, ClientLogSince(logStart).find("lesson not taken (the script gives"));
        onMessage_ = nullptr;
    }
    // Checked once after the loop, so a report sent by any of the four scripts fails it.
    EXPECT_EQ(0u, CountJournal("uid=u89")) << "an empty lesson is not reported as taken";
}
