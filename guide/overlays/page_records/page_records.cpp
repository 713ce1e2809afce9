/*
 * Builds the names of a lesson's record sections, keys and voice files, and reads, finds and
 * rewrites the records through the Windows private-profile calls. A lookup reads the section's
 * count, then tests record after record against a prefix built for the page. Nothing is cached:
 * each read goes back to the profile call, and the section word is fetched anew for each name.
 */
#include "page_records/page_records.h"

#include <stdlib.h>
#include <windows.h>

#include <vector>

#include "globals.h"
#include "ini_fields.h"

namespace {

const DWORD kValueBuffer = 10240;

CString SectionWord() { return g_CourseIniSection.Get(); }

CString ReadValue(const char* path, const CString& section, const CString& key)
{
    std::vector<char> buffer(kValueBuffer, '\0');
    // The size includes the terminator, so a value longer than 10239 bytes comes back cut. A
    // missing file, section or key gives the empty default.
    GetPrivateProfileStringA(section, key, "", buffer.data(), kValueBuffer, path);
    return CString(buffer.data());
}

}  // namespace

CString PageRecordFilePath(PageRecordFile file)
{
    const char* name = file == PageRecordFile::kAdjustLayer ? "tiaozhengtuceng.ini" : "yangshi.ini";
    return FormatString("%s\\findpic\\%s", g_DataDir.Get().GetString(), name);
}

CString PageRecordSection(int step) { return FormatString("%s_%d", SectionWord().GetString(), step); }

CString PageRecordCountKey() { return SectionWord() + "NUM"; }

CString PageRecordKey(int index) { return FormatString("%s%d", SectionWord().GetString(), index); }

CString AdjustPagePrefix(int step, const char* adjustment, const char* subPage)
{
    // A null word becomes an empty field and its comma stays: step 3 with a null sub-page ends in
    // a comma.
    return FormatString("调整图层,%d,%s,%s", step, adjustment ? adjustment : "", subPage ? subPage : "");
}

CString StylePagePrefix(int step, const char* page)
{
    return FormatString("图层样式,%d,%s", step, page ? page : "");
}

bool RecordHasPrefix(const CString& value, const CString& prefix)
{
    int n = prefix.GetLength();
    if (n == 0 || value.GetLength() < n || value.Left(n) != prefix) return false;
    // The lengths are bytes. In GBK a trail byte is 0x40 or higher, so a comma byte here is a real
    // separator and not half of a character.
    return value.GetLength() == n || value[n] == ',';
}

CString PromptAfterPrefix(const CString& value, const CString& prefix)
{
    if (!RecordHasPrefix(value, prefix)) return CString();
    return value.Mid(prefix.GetLength() + 1);
}

int PageRecordCount(const char* path, int step)
{
    return atoi(ReadValue(path, PageRecordSection(step), PageRecordCountKey()));
}

CString ReadPageRecord(const char* path, int step, int index)
{
    return ReadValue(path, PageRecordSection(step), PageRecordKey(index));
}

PageRecordMatch FindPageRecord(const char* path, int step, const CString& prefix)
{
    PageRecordMatch match;
    int count = PageRecordCount(path, step);
    // Records are numbered from 1. A count that is missing or not a number reads as 0, the loop is
    // skipped and index stays 0.
    for (int i = 1; i <= count; ++i) {
        CString value = ReadPageRecord(path, step, i);
        if (!RecordHasPrefix(value, prefix)) continue;
        match.index = i;
        match.value = value;
        match.prompt = PromptAfterPrefix(value, prefix);
        break;
    }
    return match;
}

bool WritePageRecordPrompt(const char* path, int step, int index, const CString& prefix, const CString& text)
{
    CString oneLine(text);
    // The pair goes first, so that "a\r\nb" becomes "a b" with one blank; replacing the single
    // characters first would leave two.
    oneLine.Replace("\r\n", " ");
    oneLine.Replace('\r', ' ');
    oneLine.Replace('\n', ' ');
    CString value = prefix + "," + oneLine;
    // The count key is not touched, so FindPageRecord sees the record only if index is within the
    // stored count.
    return WritePrivateProfileStringA(PageRecordSection(step), PageRecordKey(index), value, path) != FALSE;
}

CString AdjustPageVoiceName(int step, int index, const char* adjustment, const char* subPage)
{
    return FormatString("%s_%d_%d_%s_%s", SectionWord().GetString(), step, index, adjustment ? adjustment : "",
                        subPage ? subPage : "");
}

CString StylePageVoiceName(int step, int index, const char* page)
{
    return FormatString("%s_%d_%d_%s", SectionWord().GetString(), step, index, page ? page : "");
}

AdjustPageFields ReadAdjustPageFields(const char* path, int step, int index)
{
    AdjustPageFields fields;
    CString value = ReadPageRecord(path, step, index);
    if (value.IsEmpty()) return fields;
    fields.present = true;
    fields.number = SplitField(value, ',', 1);
    fields.kind = SplitField(value, ',', 2);
    fields.page = SplitField(value, ',', 3);
    return fields;
}
