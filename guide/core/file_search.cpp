#include "file_search.h"

#include "cfilefind.h"
#include "files/path_join.h"

namespace {

// Walks folder; match(name) picks a file, store(find) records it.
template <class Match, class Store>
void Walk(CString folder, Match match, Store store)
{
    CFileFind find;
    BOOL more = find.FindFile(JoinPath(folder, "*.*").c_str());
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots()) continue;
        if (find.IsDirectory()) {
            if (!find.IsReparsePoint()) Walk(find.GetFilePath(), match, store);
            continue;
        }
        if (match(find.GetFileName())) {
            store(find);
            break;
        }
    }
}

}  // namespace

void FindResultFile(CString folder, CString& out)
{
    Walk(folder,
         [](const CString& name) { return name.Find("result") > 0; },
         [&out](const CFileFind& f) { out = f.GetFilePath(); });
}

void FindFileByNamePart(CString folder, const char* part, CString& out)
{
    if (!part) return;
    Walk(folder,
         [part](const CString& name) { return name.Find(part) >= 0; },
         [&out](const CFileFind& f) { out = f.GetFileName(); });
}

void FindFileBelow(CString folder, const std::function<bool(const CString&)>& match, CString& path)
{
    Walk(folder, match, [&path](const CFileFind& f) { path = f.GetFilePath(); });
}
