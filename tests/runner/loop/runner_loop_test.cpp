// The runner's loop without a screen: the step count, the start label, the
// resume after the hand-over from a novice lesson, the group skip, and steps
// the runner has no handler for, against a scripted plug-in.
#include "runner_fixture.h"

#include "loop/runner_states.h"
#include "loop/start_up.h"
#include "loop/step_tail.h"

namespace {

std::string Record(int number, const std::string& fields)
{
    return "vesk" + std::to_string(number) + "=" + fields;
}

}  // namespace

TEST_F(RunnerLesson, StepCountIsTheLeadingNumberAndBadFormsEndTheLessonAtOnce)
{
    struct Case {
        const char* value;  // null: no "vesk" + "NUM" key
        int count;
    } cases[] = {{"12", 12}, {"12abc", 12}, {nullptr, 0}, {"", 0}, {"abc", 0}, {"-3", -3}, {" 7", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        std::vector<std::string> lines = {Record(1, "M,S,x")};
        if (c.value) lines.push_back(std::string("vesk") + "NUM=" + c.value);
        WriteScript(lines);
        LessonRunner runner;
        ReadStepCount(runner);
        EXPECT_EQ(c.count, runner.step_count);
        EXPECT_EQ(CString("vesk"), runner.ini_section);
        EXPECT_EQ(CString("veskNUM"), runner.ini_key);

        g_CurrentStep = 1;
        restoreCalls_ = 0;
        FindStartStep(runner);
        EXPECT_EQ(RunnerState::StepLoopTest, EnterStepLoop(runner));
        EXPECT_EQ(c.count, g_StepCount.load());
        const RunnerState next = StepLoopTest(runner);
        if (c.count <= 0) {
            // No pass: the lesson ends, nothing is published, no resume asked.
            EXPECT_EQ(RunnerState::LessonEnd, next);
            EXPECT_EQ(1, g_CurrentStep.load());
            EXPECT_EQ(0, restoreCalls_.load());
        } else {
            EXPECT_EQ(RunnerState::RedoStep, next);
            EXPECT_EQ(0, g_CurrentStep.load());
        }
    }
}

TEST_F(RunnerLesson, StartLabelStartsAfterTheFirstLabelledRecord)
{
    // Record 2 has fewer than eight fields; records 3 and 5 carry "L3".
    WriteScript({"veskNUM=6", Record(1, "M,S,a,0,0,0,0,L1"), Record(2, "M,S"), Record(3, "M,S,a,0,0,0,0,L3"),
                 Record(4, "M,S,a,0,0,0,0,l3"), Record(5, "M,S,a,0,0,0,0,L3"), Record(6, "M,S,a,0,0,0,0,LAST")});
    struct Case {
        const char* label;
        int start;
        RunnerState firstPlace;
    } cases[] = {
        {"", 0, RunnerState::RedoStep},
        {"L1", 1, RunnerState::RedoStep},
        {"L3", 3, RunnerState::RedoStep},  // exact and case-sensitive: not record 4
        {"nowhere", 0, RunnerState::RedoStep},
        {"LAST", 6, RunnerState::LessonEnd},  // the last record: no step runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        g_step_name = c.label;
        LessonRunner runner;
        ReadStepCount(runner);
        FindStartStep(runner);
        EXPECT_EQ(c.start, runner.start_index);
        EnterStepLoop(runner);
        EXPECT_EQ(c.start, runner.step_index);
        EXPECT_EQ(1, runner.first_pass);
        EXPECT_EQ(c.firstPlace, StepLoopTest(runner));
        if (c.firstPlace == RunnerState::RedoStep) {
            EXPECT_EQ(c.start, g_CurrentStep.load());
        }
    }
}

TEST_F(RunnerLesson, ResumeAfterTheHandOverIsTriedOnceAndRunsTheStepAfterTheTarget)
{
    WriteScript({"veskNUM=10"});
    struct Case {
        int answer, target;
        int runsIndex;  // -1: the lesson ends
    } cases[] = {{0, 0, 0}, {1, 4, 5}, {1, 9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        restoreAnswer_ = c.answer;
        restoreTarget_ = c.target;
        restoreCalls_ = 0;
        LessonRunner runner;
        ReadStepCount(runner);
        FindStartStep(runner);
        EnterStepLoop(runner);

        RunnerState place = StepLoopTest(runner);
        EXPECT_EQ(0, g_CurrentStep.load()) << "the start step is published before the resume is asked";
        EXPECT_EQ(0, runner.first_pass);
        while (place == RunnerState::NextStep || place == RunnerState::StepLoopTest)
            place = place == RunnerState::NextStep ? NextStep(runner) : StepLoopTest(runner);
        if (c.runsIndex < 0) {
            EXPECT_EQ(RunnerState::LessonEnd, place);
            EXPECT_EQ(0, g_CurrentStep.load());
        } else {
            EXPECT_EQ(RunnerState::RedoStep, place);
            EXPECT_EQ(c.runsIndex, runner.step_index);
            EXPECT_EQ(c.runsIndex, g_CurrentStep.load());
            // A later pass never asks again.
            EXPECT_EQ(RunnerState::StepLoopTest, NextStep(runner));
            EXPECT_EQ(RunnerState::RedoStep, StepLoopTest(runner));
        }
        EXPECT_EQ(1, restoreCalls_.load());
    }
}

TEST_F(RunnerLesson, GroupSkipPassesOverClicksDragsAndBracketKeysOnly)
{
    struct Case {
        const char* name;
        std::vector<std::string> records;  // numbers 10 to 13
        int guided, request, panelStep;
        int index;    // step index left for the next-step head
        int request_after;
    } cases[] = {
        {"all pass", {"M,LB", "M,DRAW_MOVE", "M,K,221", "M,DRAW_MOVE"}, 1, 1, 14, 13, 0},
        {"a key that is not a bracket", {"M,LB", "M,DRAW_MOVE", "M,K,13", "M,DRAW_MOVE"}, 1, 1, 14, 9, 1},
        {"the panel at the next step", {"M,S", "M,S", "M,S", "M,S"}, 1, 1, 10, 9, 0},
        {"the panel not ahead", {"M,LB", "M,LB", "M,LB", "M,LB"}, 1, 1, 9, 9, 1},
        {"demonstration", {"M,LB", "M,LB", "M,LB", "M,LB"}, 0, 1, 14, 9, 1},
        {"no request", {"M,LB", "M,LB", "M,LB", "M,LB"}, 1, 0, 14, 9, 0},
        {"a missing record", {"M,LB", "M,LB", "", "M,LB"}, 1, 1, 14, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {"veskNUM=20"};
        for (int i = 0; i < 4; ++i)
            if (!c.records[i].empty()) lines.push_back(Record(10 + i, c.records[i]));
        lines.push_back(Record(14, "M,S"));  // never read: the operation's last step
        WriteScript(lines);
        LessonRunner runner;
        runner.step_index = 9;  // step number 10 has just run
        g_bRadio = c.guided ? 0 : 1;
        g_b_make_i_to_add = c.request;
        g_CurrentStep = c.panelStep;
        EXPECT_EQ(RunnerState::NextStep, CommonStepTailShort(runner));
        EXPECT_EQ(c.index, runner.step_index);
        EXPECT_EQ(c.request_after, g_b_make_i_to_add.load());
    }
}
