#include "layer_info_all.h"

#include <windows.h>

#include <stdlib.h>

#include "log_file.h"

const char kLayerInfoAllIni[] = ".\\layer_info_all.ini";

namespace {

// Lines hold a name and eleven short numbers; a longer value is not ours.
const int kLineBytes = 1024;
// The fields after the name, in file order.
const int kNumbersAfterName = 10;

bool WholeNumber(const CString& text, int& value)
{
    CString t(text);
    t.Trim();
    if (t.IsEmpty()) return false;
    char* end = nullptr;
    long v = strtol(t, &end, 10);
    if (!end || *end != '\0') return false;
    value = (int)v;
    return true;
}

bool ReadValue(const char* path, const char* section, const char* key, CString& out)
{
    char buffer[kLineBytes];
    DWORD n = GetPrivateProfileStringA(section, key, "", buffer, sizeof(buffer), path);
    if (n == 0) return false;
    out = buffer;
    return true;
}

}  // namespace

CString FormatLayerInfoLine(const Layer_info& l)
{
    CString line;
    line.Format("%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", l.b_visiable, l.current_name.GetString(), l.yangshi_t,
                l.zuyuan_t, l.b_zu, l.b_zhedie_zu, l.b_zhedie_yangshi, l.b_content_other_layer, l.b_yangshi,
                l.b_mengban_1, l.b_mengban_2, l.b_visiable);
    return line;
}

bool ParseLayerInfoLine(const CString& line, int key, Layer_info& out)
{
    CArray<CString, const CString&> fields;
    int start = 0;
    for (;;) {
        int comma = line.Find(',', start);
        fields.Add(line.Mid(start, (comma < 0 ? line.GetLength() : comma) - start));
        if (comma < 0) break;
        start = comma + 1;
    }
    int count = (int)fields.GetSize();
    if (count < 2 + kNumbersAfterName) return false;

    int numbers[kNumbersAfterName];
    int first = 0;
    if (!WholeNumber(fields[0], first)) return false;
    for (int i = 0; i < kNumbersAfterName; ++i)
        if (!WholeNumber(fields[count - kNumbersAfterName + i], numbers[i])) return false;
    CString name = fields[1];
    for (int i = 2; i < count - kNumbersAfterName; ++i) name += "," + fields[i];

    Layer_info layer;
    layer.layer_order_num = key;
    layer.current_name = name;
    layer.yangshi_t = numbers[0];
    layer.zuyuan_t = numbers[1];
    layer.b_zu = numbers[2];
    layer.b_zhedie_zu = numbers[3];
    layer.b_zhedie_yangshi = numbers[4];
    layer.b_content_other_layer = numbers[5];
    layer.b_yangshi = numbers[6];
    layer.b_mengban_1 = numbers[7];
    layer.b_mengban_2 = numbers[8];
    layer.b_visiable = numbers[9];  // the last field; the first carries the same flag
    out = layer;
    return true;
}

bool ReadLayerInfoAll(int step, CLayerInfoArray& out, const char* path)
{
    CString section, value;
    section.Format("%d", step);
    int last = -1;
    if (!ReadValue(path, section, "NUM", value) || !WholeNumber(value, last) || last < 0) {
        g_LogFile.Log("layer_info_all: step %d has no layers", step);
        return false;
    }
    CLayerInfoArray layers;
    for (int key = 0; key <= last; ++key) {
        CString name;
        name.Format("%d", key);
        Layer_info layer;
        if (!ReadValue(path, section, name, value) || !ParseLayerInfoLine(value, key, layer)) {
            g_LogFile.Log("layer_info_all: step %d, line %d is missing or malformed", step, key);
            return false;
        }
        layers.Add(layer);
    }
    out.Copy(layers);
    return true;
}
