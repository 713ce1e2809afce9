// The web service's answer to the version request "/api/soft/get_up", the
// version rule, the note lines and the progress arithmetic of the updater.
//
// The reply is a run of fields separated by '&'; a field's value is the text
// between its first '=' and the next '=' (or the field's end). Field 2: the
// newest version, optionally "#" and a display version; 3: the new guide
// client's archive; 4: the version each package reaches (comma list);
// 5: the packages' archives (comma list, in the order of field 4); 6: the
// packages' notes, separated by "#value#", lines within a note by "<br />".
#pragma once

#include "cstring.h"
#include "version_record.h"  // the version rule

struct UpdateReply {
    CString version;      // field 2
    CString clientUrl;    // field 3
    CString versions;     // field 4
    CString packageUrls;  // field 5
    CString notes;        // field 6
    int packageCount = 1; // commas in the whole field 4, plus one
};

UpdateReply ParseUpdateReply(const CString& reply);

// Piece index of a comma list; empty when the list has fewer pieces.
CString ListPiece(const CString& list, int index);

// What the window shows after "Vesk": the text after the first '#' (up to a
// further '#'), or the whole version when it has no '#'.
CString DisplayVersion(const CString& version);

// The four lines of a note as the window shows them: the note's pieces at
// "<br />", at most four; an empty note gives four empty lines.
struct NoteLines {
    CString line[4];
};
NoteLines SplitNoteLines(const CString& note);

// The progress counter (in 2000ths of the whole update) after pass
// passIndex (from 0) of passCount: each pass adds 2000 / passCount, and the
// last pass completes it, so the update ends exactly after its last package.
int ProgressAfterPass(int passIndex, int passCount);
// The percentage the window shows for a counter.
int ProgressPercent(int counter);
