#include "snapshot.h"

#include <windows.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "files/whole_file.h"

#include <string>
#include "folders.h"
#include "globals.h"
#include "log_file.h"
#include "user_data_folder.h"

namespace {

const char kSection[] = "Before";
const char kParamFile[] = "param.ini";
const char kWorkingFileInfoIni[] = ".\\file_info.ini";

// ---- whole-file reads and writes ------------------------------------------

// Each file is written whole under a temporary name and moved over the old
// one: a kill leaves the old file or the new one.
BOOL WriteWholeFile(const char* path, const CString& content)
{
    return ReplaceWholeFile(path, std::string(content.GetString(), content.GetLength()));
}

bool ReadTextFile(const char* path, CString& content)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != WholeFile::Read) return false;
    content = CString(bytes);
    return true;
}

// Lines without their CR/LF bytes; empty lines are dropped (the lines of
// these files end in "\n\r" or "\r\n").
CStringArray SplitLines(const CString& content)
{
    CStringArray lines;
    int start = 0;
    for (int i = 0; i <= content.GetLength(); ++i) {
        if (i < content.GetLength() && content[i] != '\n') continue;
        CString line = content.Mid(start, i - start);
        line.Trim("\r");
        if (!line.IsEmpty()) lines.Add(line);
        start = i + 1;
    }
    return lines;
}

CStringArray SplitCommas(const CString& line)
{
    CStringArray fields;
    int start = 0;
    for (;;) {
        int comma = line.Find(',', start);
        if (comma < 0) { fields.Add(line.Mid(start)); break; }
        fields.Add(line.Mid(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

bool ParseInt(const CString& text, int& value)
{
    if (text.IsEmpty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 10);
    if (errno || !end || *end) return false;
    value = (int)v;
    return true;
}

// ---- layer and document lines ---------------------------------------------

const char kLayerTag[] = "[Layer]";
const char kFileTag[] = "[FileInfo]";
const int kLayerFields = 16;
const int kFileFields = 6;

CString LayerLine(const Layer_info& l)
{
    CString line;
    line.Format("%s%d,%d,%d,%s,%s,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\r\n", kLayerTag,
                l.y, l.layer_num, l.layer_order_num,
                EncodeSnapshotText(l.current_name).GetString(), EncodeSnapshotText(l.last_name).GetString(),
                EncodeSnapshotText(l.group_name).GetString(),
                l.yangshi_t, l.zuyuan_t, l.b_zu, l.b_zhedie_zu, l.b_zhedie_yangshi, l.b_content_other_layer,
                l.b_yangshi, l.b_mengban_1, l.b_mengban_2, l.b_visiable);
    return line;
}

bool ParseLayerLine(const CString& line, Layer_info& l)
{
    int tag = (int)strlen(kLayerTag);
    if (line.Left(tag) != kLayerTag) return false;
    CStringArray f = SplitCommas(line.Mid(tag));
    if (f.GetSize() != kLayerFields) return false;
    int* ints[] = {&l.y, &l.layer_num, &l.layer_order_num, &l.yangshi_t, &l.zuyuan_t, &l.b_zu, &l.b_zhedie_zu,
                   &l.b_zhedie_yangshi, &l.b_content_other_layer, &l.b_yangshi, &l.b_mengban_1, &l.b_mengban_2,
                   &l.b_visiable};
    const int intFields[] = {0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 13; ++i)
        if (!ParseInt(f[intFields[i]], *ints[i])) return false;
    return DecodeSnapshotText(f[3], l.current_name) && DecodeSnapshotText(f[4], l.last_name) &&
           DecodeSnapshotText(f[5], l.group_name);
}

CString DocumentLines(const File_info& d)
{
    CString text;
    text.Format("%s%d,%llu,%s,%s,%s,%d\r\n", kFileTag, d.file_num, (unsigned long long)(ULONG_PTR)d.client_wnd,
                EncodeSnapshotText(d.doing_layer).GetString(), EncodeSnapshotText(d.current_name).GetString(),
                EncodeSnapshotText(d.last_name).GetString(), (int)d.layer_info.GetSize());
    for (const Layer_info& l : d.layer_info) text += LayerLine(l);
    return text;
}

// Parses the document at lines[at] and its layer lines; advances at.
bool ParseDocument(const CStringArray& lines, INT_PTR& at, File_info& d)
{
    int tag = (int)strlen(kFileTag);
    const CString& line = lines[at];
    if (line.Left(tag) != kFileTag) return false;
    CStringArray f = SplitCommas(line.Mid(tag));
    if (f.GetSize() != kFileFields) return false;
    int count = 0;
    char* end = nullptr;
    unsigned long long wnd = strtoull(f[1], &end, 10);
    if (!ParseInt(f[0], d.file_num) || f[1].IsEmpty() || *end || !ParseInt(f[5], count) || count < 0) return false;
    d.client_wnd = (HWND)(ULONG_PTR)wnd;
    if (!DecodeSnapshotText(f[2], d.doing_layer) || !DecodeSnapshotText(f[3], d.current_name) ||
        !DecodeSnapshotText(f[4], d.last_name))
        return false;
    ++at;
    d.layer_info.RemoveAll();
    for (int i = 0; i < count; ++i, ++at) {
        Layer_info l;
        if (at >= lines.GetSize() || !ParseLayerLine(lines[at], l)) return false;
        d.layer_info.Add(l);
    }
    return true;
}

// ---- section Before ---------------------------------------------------------

struct BeforeKey {
    const char* name;
    std::atomic<int>* number;
    SharedValue<CString>* text;
};

const BeforeKey kBefore[] = {
    {"g_standard_x", &g_standard_x, nullptr},
    {"g_standard_y", &g_standard_y, nullptr},
    {"g_doing_layer", nullptr, &g_doing_layer},
    {"g_file_name_str", nullptr, &g_file_name_str},
    {"g_file_name_wenjian", nullptr, &g_file_name_wenjian},
    {"G_NUM", &G_NUM, nullptr},
    {"G_tuceng_begin_x", &G_tuceng_begin_x, nullptr},
    {"G_tuceng_begin_y", &G_tuceng_begin_y, nullptr},
    {"g_str_last_map_name", nullptr, &g_str_last_map_name},
    {"G_select_few_layer", &G_select_few_layer, nullptr},
    {"g_bRadio", &g_bRadio, nullptr},
    {"g_ps_huabu_width", &g_ps_huabu_width, nullptr},
    {"g_ps_huabu_height", &g_ps_huabu_height, nullptr},
    {"g_strYangShiName", nullptr, &g_strYangShiName},
    {"g_show_dia", &g_show_dia, nullptr},
    {"g_press_key_time_t", &g_press_key_time_t, nullptr},
    {"G_str_num_last_operate", nullptr, &G_str_num_last_operate},
    {"g_go_next_step", &g_go_next_step, nullptr},
    {"g_b_make_i_to_add", &g_b_make_i_to_add, nullptr},
    {"g_shisheqi_exist", &g_shisheqi_exist, nullptr},
    {"g_step_name", nullptr, &g_step_name},
    {"g_b_check_yalidaxiao", &g_b_check_yalidaxiao, nullptr},
    {"g_key_press_name", nullptr, &g_key_press_name},
    {"str_fast_key_name", nullptr, &str_fast_key_name},
    {"g_str_down_load_addr", nullptr, &g_str_down_load_addr},
    {"g_font2_download_url", nullptr, &g_font2_download_url},
    {"g_font2_name", nullptr, &g_font2_name},
    {"g_font2_data_siaze", nullptr, &g_font2_data_siaze},
    {"g_font3_download_url", nullptr, &g_font3_download_url},
    {"g_font3_name", nullptr, &g_font3_name},
};

const char kMissing[] = "\x01";  // no real value is a lone control character

bool ReadBefore(const char* key, CString& value)
{
    char buffer[10240];
    GetPrivateProfileStringA(kSection, key, kMissing, buffer, sizeof buffer, SnapshotPath(kParamFile));
    if (strcmp(buffer, kMissing) == 0) return false;
    value = buffer;
    return true;
}

}  // namespace

const char* const kBeforeKeys[] = {
    "g_standard_x", "g_standard_y", "g_doing_layer", "g_file_name_str", "g_file_name_wenjian", "G_NUM",
    "G_tuceng_begin_x", "G_tuceng_begin_y", "g_str_last_map_name", "G_select_few_layer", "g_bRadio",
    "g_ps_huabu_width", "g_ps_huabu_height", "g_strYangShiName", "g_show_dia", "g_press_key_time_t",
    "G_str_num_last_operate", "g_go_next_step", "g_b_make_i_to_add", "g_shisheqi_exist", "g_step_name",
    "g_b_check_yalidaxiao", "g_key_press_name", "str_fast_key_name", "g_str_down_load_addr",
    "g_font2_download_url", "g_font2_name", "g_font2_data_siaze", "g_font3_download_url", "g_font3_name",
};
const int kBeforeKeyCount = sizeof kBeforeKeys / sizeof kBeforeKeys[0];
static_assert(sizeof kBeforeKeys / sizeof kBeforeKeys[0] == sizeof kBefore / sizeof kBefore[0], "one name per saved global");

// ---- text encoding ------------------------------------------------------------

CString EncodeSnapshotText(const CString& text)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        switch (c) {
        case '%': out += "%25"; break;
        case ',': out += "%2C"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c; break;
        }
    }
    return out;
}

bool DecodeSnapshotText(const CString& text, CString& out)
{
    CString result;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] != '%') { result += text[i]; continue; }
        CString code = text.Mid(i + 1, 2);
        if (code == "25") result += '%';
        else if (code == "2C") result += ',';
        else if (code == "0D") result += '\r';
        else if (code == "0A") result += '\n';
        else return false;
        i += 2;
    }
    out = result;
    return true;
}

// ---- document and layer files ---------------------------------------------------

BOOL WriteDocumentFile(const char* path, const CFileInfoArray& documents)
{
    CString text;
    for (const File_info& d : documents) text += DocumentLines(d);
    return WriteWholeFile(path, text);
}

BOOL ReadDocumentFile(const char* path, CFileInfoArray& documents)
{
    CString content;
    if (!ReadTextFile(path, content)) return FALSE;
    CStringArray lines = SplitLines(content);
    CFileInfoArray read;
    for (INT_PTR at = 0; at < lines.GetSize();) {
        File_info d;
        if (!ParseDocument(lines, at, d)) return FALSE;
        read.Add(d);
    }
    documents.Copy(read);
    return TRUE;
}

BOOL WriteLayerFile(const char* path, const CLayerInfoArray& layers)
{
    CString text;
    for (const Layer_info& l : layers) text += LayerLine(l);
    return WriteWholeFile(path, text);
}

BOOL ReadLayerFile(const char* path, CLayerInfoArray& layers)
{
    CString content;
    if (!ReadTextFile(path, content)) return FALSE;
    CLayerInfoArray read;
    for (const CString& line : SplitLines(content)) {
        Layer_info l;
        if (!ParseLayerLine(line, l)) return FALSE;
        read.Add(l);
    }
    layers.Copy(read);
    return TRUE;
}

// ---- the snapshot folder ------------------------------------------------------------

void InitSnapshotDir()
{
    CString folder;
    folder.Format("%s\\vesk\\noob\\", UserDataBaseFolder().GetString());
    g_SnapshotDir = folder;
    CreateDirectoryPath(folder);
}

CString SnapshotPath(const char* name)
{
    // Before the folder is set, the working folder (a bare INI name would
    // send the private-profile calls to the Windows folder).
    CString folder = g_SnapshotDir;
    return (folder.IsEmpty() ? CString(".\\") : folder) + name;
}

// ---- savers ---------------------------------------------------------------------------

// The savers and readers of the document model hold the layer-model lock, so
// a layer recording thread cannot change the model halfway through a file.

BOOL SaveAllFileInfo()
{
    LayerModelLock hold;
    return WriteDocumentFile(SnapshotPath("file_info.txt"), g_DocumentList);
}

BOOL SaveCurrentFileInfo()
{
    LayerModelLock hold;
    CFileInfoArray one;
    one.Add(g_FileInfo.Get());
    return WriteDocumentFile(SnapshotPath("File_info_struct.txt"), one);
}

BOOL SaveSelectedLayers()
{
    LayerModelLock hold;
    return WriteLayerFile(SnapshotPath("select_layer_info.txt"), g_SelectedLayers);
}

// param.ini is written whole, Step, Course and every saved global at once,
// in the layout the private-profile functions read.
BOOL SaveParamIni()
{
    LayerModelLock hold;
    CString text;
    text.Format("[%s]\r\nStep=%d\r\nCourse=%s\r\n", kSection, g_CurrentStep - 1, g_CoursePath.Get().GetString());
    for (const BeforeKey& key : kBefore) {
        if (key.number)
            text.AppendFormat("%s=%d\r\n", key.name, key.number->load());
        else
            text.AppendFormat("%s=%s\r\n", key.name, key.text->Get().GetString());
    }
    return WriteWholeFile(SnapshotPath(kParamFile), text);
}

BOOL SaveStep() { return SaveParamIni(); }

BOOL SaveCourse() { return SaveParamIni(); }

BOOL BackupFileInfoIni()
{
    CString backup = SnapshotPath("file_info.ini");
    std::string bytes;
    if (ReadWholeFile(kWorkingFileInfoIni, bytes) != WholeFile::Read) {
        DeleteFileA(backup);  // no stale copy from an earlier hand-over
        return FALSE;
    }
    return ReplaceWholeFile(backup, bytes);
}

BOOL SavePicList()
{
    CList<Pic_str_int, const Pic_str_int&> list = g_PicList;
    CString text;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const Pic_str_int& entry = list.GetNext(pos);
        text.AppendFormat("%d,%s\n\r", entry.num, entry.str.GetString());
    }
    return WriteWholeFile(SnapshotPath("PicList.txt"), text);
}

BOOL SaveTabPositions()
{
    CString text;
    for (int x : g_DocumentTabPositions.Get()) text.AppendFormat("%d\n\r", x);
    return WriteWholeFile(SnapshotPath("biaoqianpos.txt"), text);
}

BOOL SaveBeforeKeys() { return SaveParamIni(); }

// ---- the generation marker ------------------------------------------------------------

namespace {

const char kGenerationFile[] = "generation.txt";
const char* const kSnapshotFiles[] = {"file_info.txt", "File_info_struct.txt", "select_layer_info.txt", kParamFile,
                                      "file_info.ini", "PicList.txt",          "biaoqianpos.txt"};

// 64-bit FNV-1a: tells one save's bytes from another's (no secret to keep).
unsigned long long Digest(const std::string& bytes)
{
    unsigned long long hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// "<length>,<digest>" of the file as it is now; "-" when it is missing.
CString FileMark(const char* name)
{
    std::string bytes;
    if (ReadWholeFile(SnapshotPath(name), bytes) != WholeFile::Read) return "-";
    CString mark;
    mark.Format("%u,%016llx", (unsigned)bytes.size(), Digest(bytes));
    return mark;
}

CString MarkedValue(const CStringArray& lines, const CString& key)
{
    for (const CString& line : lines)
        if (line.Left(key.GetLength() + 1) == key + "=") return line.Mid(key.GetLength() + 1);
    return CString();
}

}  // namespace

BOOL WriteSnapshotGeneration()
{
    CString old;
    int generation = 0;
    if (ReadTextFile(SnapshotPath(kGenerationFile), old)) ParseInt(MarkedValue(SplitLines(old), "generation"), generation);
    CString text;
    text.Format("generation=%d\r\n", generation + 1);
    for (const char* name : kSnapshotFiles) text.AppendFormat("%s=%s\r\n", name, FileMark(name).GetString());
    return WriteWholeFile(SnapshotPath(kGenerationFile), text);
}

bool SnapshotIsOneGeneration()
{
    CString marker;
    if (!ReadTextFile(SnapshotPath(kGenerationFile), marker)) {
        g_LogFile.Log("小白模式返回:没有保存的代次标记");
        return false;
    }
    const CStringArray lines = SplitLines(marker);
    for (const char* name : kSnapshotFiles) {
        if (MarkedValue(lines, name) == FileMark(name) && !MarkedValue(lines, name).IsEmpty()) continue;
        g_LogFile.Log("小白模式返回:%s不属于保存的第%s代", name, MarkedValue(lines, "generation").GetString());
        return false;
    }
    return true;
}

BOOL SaveLessonSnapshot()
{
    CreateDirectoryPath(g_SnapshotDir.Get());
    // Each saver's failure only costs that part of the resume; the marker
    // names what was written, so the resume knows one save from a mixed set.
    SaveAllFileInfo();
    SaveCurrentFileInfo();
    SaveSelectedLayers();
    SaveParamIni();
    BackupFileInfoIni();
    SavePicList();
    SaveTabPositions();
    return WriteSnapshotGeneration();
}

// ---- readers --------------------------------------------------------------------------

BOOL LoadAllFileInfo()
{
    LayerModelLock hold;
    CFileInfoArray documents;
    if (!ReadDocumentFile(SnapshotPath("file_info.txt"), documents)) return FALSE;
    g_DocumentList = documents;
    return TRUE;
}

BOOL LoadCurrentFileInfo()
{
    LayerModelLock hold;
    CFileInfoArray one;
    if (!ReadDocumentFile(SnapshotPath("File_info_struct.txt"), one) || one.GetSize() != 1) return FALSE;
    g_FileInfo = one[0];
    return TRUE;
}

BOOL LoadSelectedLayers()
{
    LayerModelLock hold;
    CLayerInfoArray layers;
    if (!ReadLayerFile(SnapshotPath("select_layer_info.txt"), layers)) return FALSE;
    g_SelectedLayers = layers;
    return TRUE;
}

int ReadSavedStep()
{
    CString value;
    if (!ReadBefore("Step", value) || value.IsEmpty()) return 0;
    return atoi(value);
}

CString ReadSavedCourse()
{
    CString value;
    ReadBefore("Course", value);
    return value;
}

BOOL RestoreFileInfoIni()
{
    CString backup = SnapshotPath("file_info.ini");
    if (GetFileAttributesA(backup) == INVALID_FILE_ATTRIBUTES) return FALSE;
    return CopyFileA(backup, kWorkingFileInfoIni, FALSE);
}

BOOL LoadPicList()
{
    CString content;
    if (!ReadTextFile(SnapshotPath("PicList.txt"), content)) return FALSE;
    CList<Pic_str_int, const Pic_str_int&> read;
    for (const CString& line : SplitLines(content)) {
        int comma = line.Find(',');
        Pic_str_int entry;
        if (comma < 0 || !ParseInt(line.Left(comma), entry.num)) return FALSE;
        entry.str = line.Mid(comma + 1);
        read.AddTail(entry);
    }
    g_PicList = read;
    return TRUE;
}

BOOL LoadTabPositions()
{
    CString content;
    if (!ReadTextFile(SnapshotPath("biaoqianpos.txt"), content)) return FALSE;
    CArray<int, int> read;
    for (const CString& line : SplitLines(content)) {
        int x = 0;
        if (!ParseInt(line, x)) return FALSE;
        read.Add(x);
    }
    g_DocumentTabPositions = read;
    return TRUE;
}

int RestoreBeforeKeys()
{
    LayerModelLock hold;
    int found = 0;
    for (const BeforeKey& key : kBefore) {
        CString value;
        if (!ReadBefore(key.name, value)) continue;
        ++found;
        if (key.number)
            *key.number = atoi(value);
        else
            *key.text = value;
    }
    return found;
}

int RestoreSnapshotFiles()
{
    struct Reader {
        const char* what;
        BOOL (*read)();
    };
    const Reader readers[] = {
        {"file_info.txt", LoadAllFileInfo},
        {"File_info_struct.txt", LoadCurrentFileInfo},
        {"select_layer_info.txt", LoadSelectedLayers},
        {"file_info.ini", RestoreFileInfoIni},
        {"PicList.txt", LoadPicList},
        {"biaoqianpos.txt", LoadTabPositions},
    };
    int failed = 0;
    for (const Reader& r : readers) {
        if (r.read()) continue;
        ++failed;
        g_LogFile.Log("小白模式返回:无法读取%s", r.what);
    }
    if (RestoreBeforeKeys() < kBeforeKeyCount) {
        ++failed;
        g_LogFile.Log("小白模式返回:param.ini缺少保存的数值");
    }
    return failed;
}
