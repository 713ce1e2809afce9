# Third-party code: installed on the machine, never kept in the tree.

# zlib from Debian's mingw package.
find_library(ZLIB_LIB NAMES libz.a z REQUIRED)
add_library(zlib_mingw INTERFACE)
target_link_libraries(zlib_mingw INTERFACE ${ZLIB_LIB})

# minizip compiled from the zlib source package that scripts/setup.sh fetches.
set(MINIZIP_SRC "$ENV{DEPS_CACHE}")
if(NOT MINIZIP_SRC)
  set(MINIZIP_SRC /var/cache/lumora-deps)
endif()
set(MINIZIP_DIR "${MINIZIP_SRC}/zlib-src/contrib/minizip")
if(NOT EXISTS "${MINIZIP_DIR}/unzip.c")
  message(FATAL_ERROR "minizip sources not found in ${MINIZIP_DIR}: run scripts/setup.sh")
endif()
add_library(minizip STATIC
  ${MINIZIP_DIR}/ioapi.c ${MINIZIP_DIR}/unzip.c ${MINIZIP_DIR}/zip.c ${MINIZIP_DIR}/iowin32.c)
target_include_directories(minizip SYSTEM PUBLIC ${MINIZIP_DIR})
target_compile_options(minizip PRIVATE -w)
target_link_libraries(minizip PUBLIC zlib_mingw)

# stb_image: header only; add just its own folder to the include path.
add_library(stb_image INTERFACE)
target_include_directories(stb_image SYSTEM INTERFACE /usr/include/stb)

# GoogleTest from its Debian source package, built with the cross compiler.
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
