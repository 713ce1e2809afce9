// The public half of the release key that signs update archives (128
// hexadecimal digits, X then Y of the P-256 point), built into the program
// from the build setting LUMORA_UPDATE_PUBLIC_KEY; nothing beside the program
// can change it. Empty in a build without a key: such an updater applies no
// update.
#pragma once

extern const char kUpdatePublicKey[];
