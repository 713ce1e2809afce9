// The stand-in editor's Explorer window on a course's material folder, as
// the scenes of the material steps give it: hidden until the step asks
// Explorer to show the folder, the picture selected and the sign the step
// finds it by painted on its entry (64 px icons: rows tall enough for the
// drag's press below the sign).
#pragma once

#include <string>

// The sign's picture, below the scene's findpic folder (.bmp).
const char kSelectedFileSign[] = "选中的文件标识";

// Its line of [windows], entry `index`; lines end with `eol`.
inline std::string ExplorerWindowLine(int index, const char* eol = "\n")
{
    return std::to_string(index) + "=CabinetWClass,素材,0,0,650,400,hidden" + eol;
}

// Its section: `folder` listed, `picture` selected, the sign from `findpic`
// (the folder's path with its trailing backslash).
inline std::string ExplorerWindowSection(int index, const std::string& folder, const std::string& picture,
                                         const std::string& findpic = "findpic\\", const char* eol = "\n")
{
    return "[window" + std::to_string(index) + "]" + eol + "folder=" + folder + eol + "select=" + picture + eol +
           "sign=" + findpic + kSelectedFileSign + ".bmp" + eol + "iconsize=64" + eol;
}
