// The download engine xldl.dll through DownWrapper, against the local service.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "down_wrapper.h"
#include "stalling_server.h"
#include "web_test_support.h"

namespace {

// The engine's limit for one wait for data (DownloadTask::kReceiveTimeoutMs).
DWORD DownloadTaskReceiveLimitMs() { return 30000; }

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
        folder_ = NewScratchFolder("engine");
        engine_.reset(CreateDownWrapper());
        ASSERT_TRUE(engine_->Init());
    }
    void TearDown() override {
        if (engine_) engine_->UnInit();
    }
    // Polls every 100 ms until the task completes or fails; the fractions seen are kept.
    int WaitForEnd(HANDLE task, std::vector<float>* fractions = nullptr, int limitMs = 20000) {
        for (int waited = 0; waited < limitMs; waited += 100) {
            Sleep(100);
            XlTaskInfo info;
            engine_->QueryTaskInfoEx(task, info);
            if (fractions) fractions->push_back(info.fPercent);
            if (info.stat == XL_TASK_COMPLETE || info.stat == XL_TASK_ERROR) return info.stat;
        }
        return -1;
    }
    std::string Served(const char* relative) { return ReadFileBytes(WebStateFolder() + "\\content\\" + relative); }

    CString folder_;
    std::unique_ptr<DownWrapper> engine_;
};

TEST_F(EngineTest, ATaskDownloadsWithRisingProgressAndCompletes) {
    // 2 MiB at 1 MiB/s: several polls fall inside the transfer.
    XlTaskParam param = MakeXlTaskParam(FilesUrl("big.bin") + "?rate=1048576", folder_, "VX.vesk");
    HANDLE task = engine_->CreateTask(param);
    ASSERT_NE(task, nullptr);
    XlTaskInfo fresh;
    EXPECT_EQ(fresh.stat, XL_TASK_PAUSE);
    ASSERT_TRUE(engine_->StartTask(task));
    std::vector<float> fractions;
    ASSERT_EQ(WaitForEnd(task, &fractions), XL_TASK_COMPLETE);

    bool between = false;
    for (size_t i = 0; i < fractions.size(); ++i) {
        if (fractions[i] > 0.0f && fractions[i] < 1.0f) between = true;
        if (i) {
            EXPECT_GE(fractions[i], fractions[i - 1]);
        }
    }
    EXPECT_TRUE(between) << "progress between 0 and 1 was reported";
    XlTaskInfo info;
    ASSERT_TRUE(engine_->QueryTaskInfoEx(task, info));
    EXPECT_FLOAT_EQ(info.fPercent, 1.0f);
    EXPECT_STREQ(CString(info.szFilename), "VX.vesk");
    EXPECT_EQ(info.nTotalSize, 2 * 1024 * 1024);
    EXPECT_TRUE(ReadFileBytes(folder_ + "\\VX.vesk") == Served("big.bin"));
    EXPECT_FALSE(FileExists(folder_ + "\\VX.vesk.xltd"));
    EXPECT_TRUE(engine_->DeleteTask(task));
}

TEST_F(EngineTest, MissingOrBrokenDownloadsEndInTheErrorState) {
    struct { const char* fault; bool keepsTemp; } cases[] = {{"404", false}, {"500", false}, {"truncate", true}};
    for (const auto& c : cases) {
        WriteFileBytes(folder_ + "\\font.zip", "old");
        XlTaskParam param = MakeXlTaskParam(FilesUrl("big.bin", c.fault), folder_, "font.zip");
        HANDLE task = engine_->CreateTask(param);
        ASSERT_TRUE(engine_->StartTask(task));
        EXPECT_EQ(WaitForEnd(task), XL_TASK_ERROR) << c.fault;
        EXPECT_EQ(ReadFileBytes(folder_ + "\\font.zip"), "old") << c.fault;
        EXPECT_EQ(FileExists(folder_ + "\\font.zip.xltd"), c.keepsTemp) << c.fault;

        // As the font download does after an error: delete the task and its temporary file.
        XlTaskInfo info;
        engine_->QueryTaskInfoEx(task, info);
        EXPECT_TRUE(engine_->DeleteTask(task));
        XlTaskParam named = MakeXlTaskParam("", folder_, CString(info.szFilename));
        engine_->DelTempFile(named);
        EXPECT_FALSE(FileExists(folder_ + "\\font.zip.xltd")) << c.fault;
    }
}

TEST_F(EngineTest, AStoppedTaskResumesFromItsTemporaryFile) {
    CString url = FilesUrl("big.bin") + "?rate=524288";
    XlTaskParam param = MakeXlTaskParam(url, folder_, "resume.bin");
    HANDLE task = engine_->CreateTask(param);
    ASSERT_TRUE(engine_->StartTask(task));
    XlTaskInfo info;
    for (int waited = 0; waited < 10000 && info.nTotalDownload < 100000; waited += 50) {
        Sleep(50);
        engine_->QueryTaskInfoEx(task, info);
    }
    ASSERT_TRUE(engine_->StopTask(task));
    engine_->QueryTaskInfoEx(task, info);
    EXPECT_EQ(info.stat, XL_TASK_PAUSE);
    long long partial = ReadFileBytes(folder_ + "\\resume.bin.xltd").size();
    EXPECT_GT(partial, 0);
    EXPECT_LT(partial, 2 * 1024 * 1024);
    engine_->DeleteTask(task);

    // A new task for the same file asks only for the rest.
    XlTaskParam again = MakeXlTaskParam(FilesUrl("big.bin"), folder_, "resume.bin");
    task = engine_->CreateTask(again);
    ASSERT_TRUE(engine_->StartTask(task));
    ASSERT_EQ(WaitForEnd(task), XL_TASK_COMPLETE);
    EXPECT_TRUE(ReadFileBytes(folder_ + "\\resume.bin") == Served("big.bin"));
    JournalEntry entry;
    EXPECT_TRUE(FindJournalEntry("/files/big.bin", "bytes=", entry));
}

TEST_F(EngineTest, TasksWithoutAddressOrWithAPathForANameAreRefused) {
    XlTaskParam empty = MakeXlTaskParam("", folder_, "a.zip");
    EXPECT_EQ(engine_->CreateTask(empty), nullptr);
    XlTaskParam climbing = MakeXlTaskParam(FilesUrl("big.bin"), folder_, "..\\a.zip");
    EXPECT_EQ(engine_->CreateTask(climbing), nullptr);
    EXPECT_FALSE(engine_->StartTask(reinterpret_cast<HANDLE>(0x1234)));
    XlTaskInfo info;
    EXPECT_FALSE(engine_->QueryTaskInfoEx(reinterpret_cast<HANDLE>(0x1234), info));
}

// A worker waiting for an answer that does not come (no headers at all, or a
// body that stops): StopTask returns at once, not after the engine's receive
// limit of 30 s, and the worker left behind writes nothing more.
TEST_F(EngineTest, StopFreesAWorkerWaitingForAStalledServer) {
    for (StallingServer::Mode mode : {StallingServer::kSilent, StallingServer::kStallMidBody}) {
        StallingServer server(mode);
        CString url;
        url.Format("http://127.0.0.1:%d/stalled.bin", server.Port());
        XlTaskParam param = MakeXlTaskParam(url, folder_, "stalled.bin");
        HANDLE task = engine_->CreateTask(param);
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(engine_->StartTask(task));
        XlTaskInfo info;
        for (int waited = 0; waited < 20000; waited += 50) {  // until the worker is blocked
            engine_->QueryTaskInfoEx(task, info);
            if (server.Accepted() > 0 && (mode == StallingServer::kSilent || info.nTotalSize > 0)) break;
            Sleep(50);
        }
        ASSERT_GT(server.Accepted(), 0);
        Sleep(300);  // well inside the blocking call

        DWORD began = GetTickCount();
        ASSERT_TRUE(engine_->StopTask(task));
        DWORD took = GetTickCount() - began;
        printf("[ figure ] StopTask with the worker blocked (%s): %lu ms\n",
               mode == StallingServer::kSilent ? "no answer" : "mid-body", took);
        // Far below the receive limit, so the stop did not wait it out.
        EXPECT_LT(took, DownloadTaskReceiveLimitMs() / 2);
        engine_->QueryTaskInfoEx(task, info);
        EXPECT_EQ(info.stat, XL_TASK_PAUSE);
        long long kept = info.nTotalDownload;
        engine_->DeleteTask(task);
        if (mode == StallingServer::kStallMidBody) {
            EXPECT_EQ((long long)ReadFileBytes(folder_ + "\\stalled.bin.xltd").size(), kept);
        }
    }
}

// StopTask and DeleteTask of the same task on two threads at once: the task
// lives until the stop is done with it.
TEST_F(EngineTest, StopAndDeleteOnTwoThreadsAtOnce) {
    StallingServer server(StallingServer::kSilent);
    CString url;
    url.Format("http://127.0.0.1:%d/stalled.bin", server.Port());
    for (int round = 0; round < 20; ++round) {
        XlTaskParam param = MakeXlTaskParam(url, folder_, "both.bin");
        HANDLE task = engine_->CreateTask(param);
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(engine_->StartTask(task));
        Sleep(round % 4 * 20);
        struct Call {
            DownWrapper* engine;
            HANDLE task;
            static DWORD WINAPI Stop(void* p) { auto c = (Call*)p; return c->engine->StopTask(c->task); }
            static DWORD WINAPI Delete(void* p) { auto c = (Call*)p; return c->engine->DeleteTask(c->task); }
        } call = {engine_.get(), task};
        HANDLE threads[2] = {CreateThread(nullptr, 0, Call::Stop, &call, 0, nullptr),
                             CreateThread(nullptr, 0, Call::Delete, &call, 0, nullptr)};
        ASSERT_EQ(WaitForMultipleObjects(2, threads, TRUE, 60000), WAIT_OBJECT_0);
        DWORD deleted = 0;
        GetExitCodeThread(threads[1], &deleted);
        EXPECT_TRUE(deleted);
        for (HANDLE t : threads) CloseHandle(t);
        XlTaskInfo info;
        EXPECT_FALSE(engine_->QueryTaskInfoEx(task, info));  // gone from the engine
    }
}

TEST(MakeXlTaskParamTest, StoresTheTextsAsWideStringsWithoutA255Limit) {
    CString url = "http://127.0.0.1/files/" + CString('u', 600) + "/课程.zip";
    XlTaskParam param = MakeXlTaskParam(url, "D:\\Vesk\\PS\\课程", "VX.vesk");
    EXPECT_STREQ(CString(param.szTaskUrl), url);
    EXPECT_STREQ(CString(param.szSavePath), "D:\\Vesk\\PS\\课程");
    EXPECT_STREQ(CString(param.szFilename), "VX.vesk");
    EXPECT_TRUE(param.IsResume);
    XlTaskParam tooLong = MakeXlTaskParam(CString('u', XL_MAX_URL + 10), "D:\\x", "a");
    EXPECT_EQ(tooLong.szTaskUrl[0], L'\0');
}

TEST(DownWrapperTest, AMissingLibraryThrowsAndMissingEntryPointsGiveZero) {
    EXPECT_THROW(DownWrapper("no_such_engine.dll"), DownEngineMissing);
    // A library without the engine's entry points.
    char system[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    DownWrapper other(CString(system) + "\\version.dll");
    EXPECT_EQ(other.Init(), 0);
    XlTaskParam param;
    EXPECT_EQ(other.CreateTask(param), nullptr);
    XlTaskInfo info;
    EXPECT_EQ(other.QueryTaskInfoEx(nullptr, info), 0);
    EXPECT_EQ(other.DelTempFile(param), 0);
    EXPECT_EQ(other.UnInit(), 0);
}

}  // namespace
