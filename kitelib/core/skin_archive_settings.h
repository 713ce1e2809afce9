// Settings of the skin archives: the password of the installer's skin archive.
// The installer hands it to CPaintManagerUI::SetResourceZip with the archive
// taken from its resources; the archive is packed with the same value.
#pragma once

#include "kite_export.h"

namespace KiteLib {

// The configured password; the build sets its default.
KITELIB_API const char* GetSkinArchivePassword();

// Replaces the configured password for this process (null restores the default).
KITELIB_API void SetSkinArchivePassword(const char* password);

}  // namespace KiteLib
