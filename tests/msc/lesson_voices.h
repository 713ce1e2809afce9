// A lesson's voices made as the prompt editor makes them: each during tip
// that has a text spoken through msc.dll into the course's voice folder,
// where the client plays them from.
#pragma once

#include <string>

// Speaks the during tips of the lesson script in `courseFolder`
// (findpic\real_designs.ini) into voice\小白模式\<the novice record's
// folder>\_vesk<n>中.wav there: the number spoken, or -1 when one could not
// be made.
int SpeakLessonVoices(const std::string& courseFolder);
