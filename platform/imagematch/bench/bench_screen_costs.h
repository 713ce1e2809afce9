// The benchmark's parts that need this machine's display or the client's
// dictionaries (bench_main.cpp runs them).
#pragma once

#include <string>

// On the real screen, each at this display's size: the capture alone, the
// engine alone on a captured frame, and FindPic through the plug-in's
// dispatch (capture included), side by side.
void RunDispatchCosts(const std::wstring& dir);

// The sample lessons' text recognitions (tests/imagematch/lesson_recognitions.h)
// with the client's dictionaries from the current folder.
void RunLessonRecognitions();
