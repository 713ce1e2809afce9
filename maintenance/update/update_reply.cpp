#include "update_reply.h"

#include <string>

#include "count_char.h"
#include "text_split.h"

namespace {

const int kProgressWhole = 2000;

// Field n: the text between the n-th and the (n+1)-th separator (field 0 from
// the start, the last one to the end); empty when the text has fewer fields.
std::string Piece(const std::string& text, char separator, int n)
{
    size_t begin = 0;
    for (int i = 0; i < n; ++i) {
        begin = text.find(separator, begin);
        if (begin == std::string::npos) return std::string();
        ++begin;
    }
    size_t end = text.find(separator, begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

CString FieldValue(const std::string& field)
{
    size_t equals = field.find('=');
    if (equals == std::string::npos) return CString();
    size_t next = field.find('=', equals + 1);
    return CString(field.substr(equals + 1, next == std::string::npos ? std::string::npos : next - equals - 1));
}

}  // namespace

UpdateReply ParseUpdateReply(const CString& reply)
{
    const std::string& text = reply.str();
    UpdateReply parsed;
    parsed.version = FieldValue(Piece(text, '&', 2));
    parsed.clientUrl = FieldValue(Piece(text, '&', 3));
    std::string versionsField = Piece(text, '&', 4);
    parsed.versions = FieldValue(versionsField);
    parsed.packageUrls = FieldValue(Piece(text, '&', 5));
    parsed.notes = FieldValue(Piece(text, '&', 6));
    parsed.packageCount = CountChar(versionsField.c_str(), ',') + 1;
    return parsed;
}

CString ListPiece(const CString& list, int index)
{
    return index < 0 ? CString() : CString(Piece(list.str(), ',', index));
}

CString DisplayVersion(const CString& version)
{
    int hash = version.Find('#');
    if (hash < 0) return version;
    CString rest = version.Mid(hash + 1);
    int next = rest.Find('#');
    return next < 0 ? rest : rest.Left(next);
}

NoteLines SplitNoteLines(const CString& note)
{
    NoteLines lines;
    int separators = CountSubstring(note, "<br />");
    if (separators < 0) return lines;
    int count = separators + 1 < 4 ? separators + 1 : 4;
    for (int i = 0; i < count; ++i) lines.line[i] = SplitByToken(note, "<br />", i, i != count - 1);
    return lines;
}

int ProgressAfterPass(int passIndex, int passCount)
{
    if (passCount <= 0 || passIndex >= passCount - 1) return kProgressWhole;
    return (passIndex + 1) * (kProgressWhole / passCount);
}

int ProgressPercent(int counter)
{
    return counter * 100 / kProgressWhole;
}
