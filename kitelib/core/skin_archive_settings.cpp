#include "skin_archive_settings.h"

#include <stddef.h>

#include "kite_string.h"

#ifndef KITE_SKIN_ARCHIVE_PASSWORD_DEFAULT
#error "the build sets KITE_SKIN_ARCHIVE_PASSWORD_DEFAULT (kitelib/CMakeLists.txt)"
#endif

namespace KiteLib {

namespace {

CKiteString& Password()
{
    static CKiteString password(KITE_SKIN_ARCHIVE_PASSWORD_DEFAULT);
    return password;
}

}  // namespace

const char* GetSkinArchivePassword() { return Password().GetData(); }

void SetSkinArchivePassword(const char* password)
{
    Password() = password != NULL ? password : KITE_SKIN_ARCHIVE_PASSWORD_DEFAULT;
}

}  // namespace KiteLib
