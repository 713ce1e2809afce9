#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "log_file.h"

namespace {

std::string ReadAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct TempLog {
    char path[MAX_PATH];
    TempLog(const char* name)
    {
        GetTempPathA(MAX_PATH, path);
        strcat(path, name);
        DeleteFileA(path);
    }
    ~TempLog() { DeleteFileA(path); }
};

// The formatter takes a va_list; this gives it one.
CString Fmt(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString s = CLogFile::FormatMessageText(format, args);
    va_end(args);
    return s;
}

}  // namespace

TEST(LogFile, DefaultPathIsTheProductLog)
{
    EXPECT_STREQ("C:\\vesk_log.txt", g_LogFile.Path());
}

TEST(LogFile, FormatterKnowsOnlyCharIntAndString)
{
    EXPECT_STREQ("step 3 of 图层 x", Fmt("step %d of %s %c", 3, "图层", 'x'));
    EXPECT_STREQ("-2147483648", Fmt("%d", (int)0x80000000));
    EXPECT_STREQ("100% 5x", Fmt("100%% %dx", 5));      // '%' then '%' writes '%'
    EXPECT_STREQ("u f 7", Fmt("%u %f %d", 7));          // unknown letters take no argument
    EXPECT_STREQ("A", Fmt("%c", 0x141));                // low byte only
    EXPECT_STREQ("(null)", Fmt("%s", (const char*)nullptr));
}

TEST(LogFile, AppendsStampedRecords)
{
    TempLog tmp("lumora_log_append.txt");
    CLogFile log(tmp.path);
    log.Log("first %d", 1);
    log.Log("第二 %s", "记录");
    std::string text = ReadAll(tmp.path);
    // Text mode turns "\n" into "\r\n", so each record ends in "\r\n\r".
    std::regex record(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]first 1\r\n\r\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]\xB5\xDA\xB6\xFE \xBC\xC7\xC2\xBC\r\n\r)");
    EXPECT_TRUE(std::regex_match(text, record)) << text;
}

TEST(LogFile, UnopenableFileIsSkippedSilently)
{
    TempLog missing("lumora_no_such");  // a folder that does not exist
    const std::string folder = std::string(missing.path) + "\\folder";
    const std::string path = folder + "\\log.txt";
    CLogFile log(path.c_str());
    log.Log("nothing %s", "here");  // must simply return, making no folder on the way
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(missing.path));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.c_str()));
}

TEST(LogFile, ConcurrentRecordsAreNeitherTornNorLost)
{
    TempLog tmp("lumora_log_threads.txt");
    CLogFile log(tmp.path);
    const int kThreads = 8, kRecords = 150;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < kRecords; ++i) log.Log("thread %d record %d %s", t, i, "payload-payload-payload");
        });
    for (auto& th : threads) th.join();

    std::string text = ReadAll(tmp.path);
    std::regex record(R"(\[[0-9: -]{19}\]thread (\d) record (\d+) payload-payload-payload\r\n\r)");
    std::vector<std::vector<bool>> seen(kThreads, std::vector<bool>(kRecords));
    size_t matched = 0, consumed = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), record), end; it != end; ++it) {
        EXPECT_EQ(consumed, (size_t)it->position()) << "garbage between records";
        consumed = it->position() + it->length();
        seen[std::stoi((*it)[1])][std::stoi((*it)[2])] = true;
        ++matched;
    }
    EXPECT_EQ(text.size(), consumed);
    EXPECT_EQ((size_t)kThreads * kRecords, matched);
    for (auto& row : seen)
        for (bool b : row) EXPECT_TRUE(b);
}
