// What the installer program carries of the Photoshop CS6 archive: its two
// sources and the SHA-256 digests of the genuine archives (comma list). The
// digest is the only gate before the elevated installer runs the archive's
// script, so these are built into each installer program (setup/CMakeLists.txt,
// lumora_installer_builtins) and no file outside the program can change them.
#pragma once

extern const char kBuiltInPhotoshopUrl[];
extern const char kBuiltInPhotoshopMirrorUrl[];
extern const char kBuiltInPhotoshopSha256[];
