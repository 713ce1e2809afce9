/*
 * Collects the separator's start offsets first and cuts pieces between neighbouring ones;
 * splitting and counting use the same search, so they agree on overlapping matches.
 */
#include "text_split.h"

#include <string>
#include <vector>

namespace {

// Start offsets of the separator's matches, searched from one byte after each
// match's start.
std::vector<size_t> MatchStarts(const std::string& text, const std::string& separator)
{
    std::vector<size_t> starts;
    if (separator.empty()) return starts;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + 1))
        starts.push_back(at);
    return starts;
}

}  // namespace

CString SplitByToken(const CString& text, const CString& separator, int index, bool onlyTerminated)
{
    if (text.IsEmpty() || index < 0) return CString();
    const std::string& s = text.str();
    size_t length = separator.str().size();
    std::vector<size_t> starts = MatchStarts(s, separator.str());
    if ((size_t)index < starts.size()) {
        // In "a#value#b" the separator starts at 1 and is 7 bytes long, so piece 0 is "a" and the
        // rest begins at 8. In "aaa" split at "aa" the starts are 0 and 1, so piece 1 would run
        // from 2 to 1 and comes out empty.
        size_t begin = index == 0 ? 0 : starts[index - 1] + length;
        size_t end = starts[index];
        return begin < end ? CString(s.substr(begin, end - begin)) : CString();
    }
    if (onlyTerminated) return CString();
    if (starts.empty()) return text;
    size_t begin = starts.back() + length;
    return begin < s.size() ? CString(s.substr(begin)) : CString();
}

int CountSubstring(const CString& text, const CString& sub)
{
    if (text.IsEmpty() || sub.IsEmpty()) return -1;
    return (int)MatchStarts(text.str(), sub.str()).size();
}
