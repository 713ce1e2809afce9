# Precompiled headers. The Windows and C++ library headers that nearly every
# source includes are about two thirds of each compile (a framework source
# preprocesses to some 100 000 lines), so each tree parses them once, into a
# precompiled header that all its C++ targets reuse: one for the programs and
# libraries, one with GoogleTest added for the tests and their helpers.
#
# GCC takes a precompiled header only where the compile agrees with the one
# that made it (the same switches, and no macro that the headers use defined
# differently): the two holders below carry nothing but the tree's common
# settings, and a target that differs still compiles, parsing the headers
# itself (-Winvalid-pch says so). The headers are force-included, so every
# source sees them: code that breaks with <windows.h> in view shows up here.
set(LUMORA_PCH_HEADERS <windows.h> <stdio.h> <stdlib.h> <string.h> <algorithm> <atomic> <functional> <map>
                       <memory> <string> <vector>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/anchor.cpp CONTENT "// The precompiled headers' holder.\n")
add_library(lumora_pch STATIC ${CMAKE_BINARY_DIR}/pch/anchor.cpp)
target_precompile_headers(lumora_pch PRIVATE ${LUMORA_PCH_HEADERS})

if(LUMORA_TESTS)
  add_library(lumora_test_pch STATIC ${CMAKE_BINARY_DIR}/pch/anchor.cpp)
  target_link_libraries(lumora_test_pch PRIVATE gmock gtest)
  target_precompile_headers(lumora_test_pch PRIVATE ${LUMORA_PCH_HEADERS} <gtest/gtest.h>)
endif()

# Unity builds: the same targets compile their sources eight to a unit, which
# on a small machine saves about half the compile time (each unit parses the
# project's own headers and instantiates the library's templates once).
# Sources that must stand alone are listed by name below: those that define a
# single-header library's implementation (its macros would reach the sources
# after them), and sources (tests among them) whose file-local names are a
# neighbour's too.
# LUMORA_UNITY_BUILD=OFF builds each source apart.
option(LUMORA_UNITY_BUILD "Compile the C++ targets' sources in units of eight" ON)
set(LUMORA_STANDALONE_SOURCES image_loader.cpp screen_capture.cpp image_files.cpp deps_test.cpp
                              slide_player_test.cpp shapes_and_clip_test.cpp list_ex_test.cpp tree_test.cpp)
function(lumora_unity_build target)
  if(NOT LUMORA_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME)
    if(name IN_LIST LUMORA_STANDALONE_SOURCES)
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${folder})
      set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# Every C++ target defined under <folder> (recursively) reuses a holder's
# header: those that link GoogleTest the tests' one. C targets (the third-party
# libraries), GoogleTest's own and targets with compile switches of their own
# are left as they are.
function(lumora_reuse_precompiled_headers folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR target MATCHES "^lumora_(test_)?pch$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(cxx FALSE)
    set(c FALSE)
    foreach(source ${sources})
      if(source MATCHES "\\.cpp$")
        set(cxx TRUE)
      elseif(source MATCHES "\\.c$")
        set(c TRUE)
      endif()
    endforeach()
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(common lumora_pch COMPILE_OPTIONS)
    if(NOT cxx OR c OR NOT options STREQUAL common)  # switches of its own (-msse2) would not fit
      continue()
    endif()
    lumora_unity_build(${target})
    get_target_property(links ${target} LINK_LIBRARIES)
    if(TARGET lumora_test_pch AND links MATCHES "(^|;)(gtest|gmock|gtest_main|gmock_main)(;|$)")
      target_precompile_headers(${target} REUSE_FROM lumora_test_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM lumora_pch)
    endif()
  endforeach()
  get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    lumora_reuse_precompiled_headers(${child})
  endforeach()
endfunction()
