// Stopping the product's programs before their files are removed or replaced.
#pragma once

// How long KillProcessByName waits for the stopped programs to end.
const unsigned kProcessStopWaitMs = 10000;

// Terminates every running process, other than this one, whose executable has
// this base name ("Vesk.exe"), compared without regard to letter case, and
// waits up to waitMs for them to end, so their files are free afterwards.
// True when no such process runs any more.
bool KillProcessByName(const char* baseName, unsigned waitMs = kProcessStopWaitMs);

// KillProcessByName for the guide client, "Lumora.exe".
bool KillGuideClientProcess();

// True while a process with this executable base name runs (any letter case).
bool IsProcessRunning(const char* baseName);
