// Export macro and revision switch of the KiteLib framework.
//
// One code base yields two builds:
//  - KiteLibA.dll, the shared library that Lumora, vesk_UnInstaller and Update
//    load; its classes are exported by name (KITELIB_API is dllexport while the
//    library itself is built, dllimport for its users);
//  - the static revision linked into VeskSetup, built with KITELIB_SETUP_REVISION
//    defined; nothing is exported or imported there.
// KITE_SHARED_REVISION is 1 in the shared library's revision and 0 in the
// installer's, so code can say which side of a revision difference it is on.
#pragma once

#if defined(KITELIB_SETUP_REVISION)
#  define KITELIB_API
#  define KITE_SHARED_REVISION 0
#else
#  if defined(KITELIB_BUILDING_DLL)
#    define KITELIB_API __declspec(dllexport)
#  else
#    define KITELIB_API __declspec(dllimport)
#  endif
#  define KITE_SHARED_REVISION 1
#endif
