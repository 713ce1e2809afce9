// What the updater's window says when an update could not be applied (also
// its window text, so the reason shows wherever the window is listed).
#pragma once

inline const char kUpdateNotAppliedText[] = "更新失败：更新包未能下载或未通过校验，已保留当前版本";
inline const char kUpdateRestoredText[] = "更新未完成：已保留能用的版本并重新启动Vesk，请稍后再试";
