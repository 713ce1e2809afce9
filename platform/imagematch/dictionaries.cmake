# The recognition dictionaries the guide client loads from its program folder
# (dictgen/dictionary_list.cmake), rendered at build time by the dictionary
# generator into bin: target imagematch_dictionaries. LUMORA_DICTIONARIES names
# them for the payload.
#
# The generator is a Windows program that draws with GDI, so it runs under
# Wine: this tree's own generator where this machine runs it (a 64-bit tree,
# or a 32-bit tree where 32-bit programs run), else a 64-bit build of the same
# generator made beside this tree (a 32-bit tree on a machine that runs no
# 32-bit programs). The dictionaries are plain text and the same either way.

set(LUMORA_DICTIONARY_FONT "WenQuanYi Micro Hei" CACHE STRING
    "Font face the recognition dictionaries are rendered in (the editor's interface font)")

# Whether this machine runs 32-bit programs: asked of the 32-bit loader, as
# scripts/env.sh does.
function(lumora_runs_32bit result)
  set(${result} FALSE PARENT_SCOPE)
  if(EXISTS /lib/ld-linux.so.2)
    execute_process(COMMAND /lib/ld-linux.so.2 --version RESULT_VARIABLE status
                    OUTPUT_QUIET ERROR_QUIET TIMEOUT 10)
    if(status EQUAL 0)
      set(${result} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(dictgen_work ${CMAKE_BINARY_DIR}/dictionaries)
lumora_runs_32bit(runs_32bit)
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND NOT runs_32bit)
  include(ExternalProject)
  set(twin ${dictgen_work}/generator-x64)
  ExternalProject_Add(imagematch_dictgen_x64
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${twin}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-x86_64.cmake
               -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DLUMORA_TESTS=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${twin} --target imagematch_dictgen
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${twin}/bin/imagematch_dictgen.exe)
  set(generator ${twin}/bin/imagematch_dictgen.exe)
  set(generator_target imagematch_dictgen_x64)
  set(loader /usr/lib/wine/wine64)
else()
  set(generator $<TARGET_FILE:imagematch_dictgen>)
  set(generator_target imagematch_dictgen)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(loader /usr/lib/wine/wine64)
  else()
    set(loader wine)
  endif()
endif()

set(dictionaries_script ${CMAKE_CURRENT_LIST_DIR}/dictgen/make_dictionaries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/dictgen/dictionary_list.cmake)
set(dictionary_names)
set(dictionary_files)
foreach(entry ${LUMORA_DICTIONARY_TABLE})
  string(REGEX REPLACE "\\|.*" "" name "${entry}")
  list(APPEND dictionary_names ${name})
  list(APPEND dictionary_files ${CMAKE_BINARY_DIR}/bin/${name})
endforeach()
set(LUMORA_DICTIONARIES ${dictionary_names} CACHE INTERNAL "")
add_custom_command(OUTPUT ${dictionary_files}
  COMMAND ${CMAKE_COMMAND} -DLOADER=${loader} -DGENERATOR=${generator} -DWORK=${dictgen_work}
          -DFONT=${LUMORA_DICTIONARY_FONT} -DOUTPUT=${CMAKE_BINARY_DIR}/bin -P ${dictionaries_script}
  DEPENDS ${generator_target} ${dictionaries_script} ${CMAKE_CURRENT_LIST_DIR}/dictgen/dictionary_list.cmake
  COMMENT "Rendering the recognition dictionaries" VERBATIM)
add_custom_target(imagematch_dictionaries ALL DEPENDS ${dictionary_files})
