# Third-party code: installed on the machine, never kept in the tree.

# zlib from Debian's mingw package.
find_library(ZLIB_LIB NAMES libz.a z REQUIRED)
add_library(zlib_mingw INTERFACE)
target_link_libraries(zlib_mingw INTERFACE ${ZLIB_LIB})

# Source packages and data that scripts/setup.sh fetches.
set(LUMORA_DEPS "$ENV{DEPS_CACHE}")
if(NOT LUMORA_DEPS)
  set(LUMORA_DEPS /var/cache/lumora-deps)
endif()

# minizip compiled from the zlib source package.
set(MINIZIP_DIR "${LUMORA_DEPS}/zlib-src/contrib/minizip")
if(NOT EXISTS "${MINIZIP_DIR}/unzip.c")
  message(FATAL_ERROR "minizip sources not found in ${MINIZIP_DIR}: run scripts/setup.sh")
endif()
add_library(minizip STATIC
  ${MINIZIP_DIR}/ioapi.c ${MINIZIP_DIR}/unzip.c ${MINIZIP_DIR}/zip.c ${MINIZIP_DIR}/iowin32.c)
target_include_directories(minizip SYSTEM PUBLIC ${MINIZIP_DIR})
target_compile_options(minizip PRIVATE -w)
target_link_libraries(minizip PUBLIC zlib_mingw)

# espeak-ng's library compiled from its source package: synthesis into memory
# only (no audio output, no asynchronous mode, no extra synthesisers). The voice
# data of the same version lies in ESPEAK_DATA_DIR.
set(ESPEAK_DIR "${LUMORA_DEPS}/espeak-ng-src/src")
set(ESPEAK_DATA_DIR "${LUMORA_DEPS}/espeak-ng-data")
if(NOT EXISTS "${ESPEAK_DIR}/libespeak-ng/speech.c" OR NOT EXISTS "${ESPEAK_DATA_DIR}/phondata")
  message(FATAL_ERROR "espeak-ng sources or voice data not found in ${LUMORA_DEPS}: run scripts/setup.sh")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/espeak-ng-config/config.h CONTENT [[
#define HAVE_MKSTEMP 0
#define USE_ASYNC 0
#define USE_KLATT 0
#define USE_LIBPCAUDIO 0
#define USE_LIBSONIC 0
#define USE_MBROLA 0
#define USE_SPEECHPLAYER 0
#define PACKAGE_VERSION "1.52.0"
]])
include(${CMAKE_CURRENT_LIST_DIR}/espeak_sources.cmake)
add_library(espeak_ng STATIC ${ESPEAK_SOURCES})
target_include_directories(espeak_ng PRIVATE ${CMAKE_BINARY_DIR}/espeak-ng-config ${ESPEAK_DIR}/include/compat
  ${ESPEAK_DIR}/ucd-tools/src/include)
target_include_directories(espeak_ng SYSTEM PUBLIC ${ESPEAK_DIR}/include)
# Its own sources are UTF-8 with UTF-8 literals: no GBK conversion, no warnings.
target_compile_options(espeak_ng PRIVATE -fexec-charset=UTF-8 -w -O2)
target_compile_definitions(espeak_ng PUBLIC LIBESPEAK_NG_EXPORT=1)
# Its header marks the API for export from a DLL of its own; linked into ours, the
# library must export nothing, so its objects lose their export directives.
add_custom_command(TARGET espeak_ng POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --remove-section=.drectve $<TARGET_FILE:espeak_ng> VERBATIM)

# stb_image: header only; add just its own folder to the include path.
add_library(stb_image INTERFACE)
target_include_directories(stb_image SYSTEM INTERFACE /usr/include/stb)

# GoogleTest from its Debian source package, built with the cross compiler.
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
