// The dialog-page record files of a lesson: for each step that works inside a
// page of a Photoshop dialog, the list of the step's pages, one record per
// page, each of which may carry the spoken prompt of its page.
//
// Two private-profile files (GBK) in the lesson's working folder:
//   <g_DataDir>\findpic\tiaozhengtuceng.ini  adjustment-layer pages
//   <g_DataDir>\findpic\yangshi.ini          layer-style pages
// Section "<word>_<s>" (word = g_CourseIniSection, s = the page step's
// number), key "<word>NUM" = N, keys "<word>1" .. "<word>N" = the records:
//   调整图层,s,<adjustment or page>[,<sub-page>][,<prompt>]
//   图层样式,s,<style page>[,<prompt>]
// A page's record is the first whose value begins with the page's prefix,
// followed by a comma or the end of the value; its prompt is what follows the
// prefix and that comma, commas included.
#pragma once

#include "cstring.h"

enum class PageRecordFile { kAdjustLayer, kLayerStyle };

// "<g_DataDir>\findpic\tiaozhengtuceng.ini" or "...\yangshi.ini".
CString PageRecordFilePath(PageRecordFile file);
// "<word>_<s>", "<word>NUM" and "<word><i>" with word = g_CourseIniSection.
CString PageRecordSection(int step);
CString PageRecordCountKey();
CString PageRecordKey(int index);

// "调整图层,<s>,<adjustment>,<sub-page>" and "图层样式,<s>,<page>".
CString AdjustPagePrefix(int step, const char* adjustment, const char* subPage);
CString StylePagePrefix(int step, const char* page);

// The value begins with the prefix and the prefix ends a field there (the
// next byte is a comma or the end): "图层样式,3,投影" is not the page 投影2.
bool RecordHasPrefix(const CString& value, const CString& prefix);
// What follows the prefix and its comma; empty without a prompt.
CString PromptAfterPrefix(const CString& value, const CString& prefix);

// The section's record count N ("<word>NUM"); 0 when missing.
int PageRecordCount(const char* path, int step);
// The whole value of record i; empty when missing.
CString ReadPageRecord(const char* path, int step, int index);

struct PageRecordMatch {
    int index = 0;    // 1 .. N; 0: no record has the prefix
    CString value;    // the record's whole value
    CString prompt;   // its prompt text, empty without one
};
// The first of records 1 .. N that has the prefix.
PageRecordMatch FindPageRecord(const char* path, int step, const CString& prefix);

// Replaces the prompt of record `index` with the text: the record becomes
// prefix + "," + text. Line breaks in the text become blanks, since a record
// is one line. true when written.
bool WritePageRecordPrompt(const char* path, int step, int index, const CString& prefix, const CString& text);

// The voice file names (without ".wav") of page prompts:
// "vesk_<s>_<i>_<adjustment>_<sub-page>" and "vesk_<s>_<i>_<page>".
CString AdjustPageVoiceName(int step, int index, const char* adjustment, const char* subPage);
CString StylePageVoiceName(int step, int index, const char* page);

// Fields 1 (number), 2 (adjustment or page) and 3 (sub-page) of an
// adjustment-layer record as the teacher picture reads them. A missing record
// reads as three empty fields, never as the record read before it.
struct AdjustPageFields {
    CString number;
    CString kind;
    CString page;
    bool present = false;  // the record exists and is not empty
};
AdjustPageFields ReadAdjustPageFields(const char* path, int step, int index);
