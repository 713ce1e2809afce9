# Run at build time: renders the guide client's recognition dictionaries with
# the dictionary generator under Wine, then copies them into the program folder.
#   cmake -DLOADER=<wine loader> -DGENERATOR=<imagematch_dictgen.exe> -DWORK=<folder>
#         -DFONT=<face> -DOUTPUT=<bin folder> -P make_dictionaries.cmake
#
# Wine runs in a prefix of its own under WORK (made for the run), with its
# output in a log file there: its helper processes outlive the generator and
# must hold no pipe of the build tool open. Each dictionary is written into WORK
# under an ASCII name first (no path or encoding to translate for Wine) and
# copied to its own name.
foreach(var LOADER GENERATOR WORK FONT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "make_dictionaries.cmake: ${var} is not set")
  endif()
endforeach()

set(prefix ${WORK}/wineprefix)
set(log ${WORK}/dictgen.log)
file(MAKE_DIRECTORY ${WORK} ${OUTPUT})
file(REMOVE ${log})
set(ENV{WINEPREFIX} ${prefix})
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
unset(ENV{DISPLAY})  # the generator draws into memory; no window, no screen

include(${CMAKE_CURRENT_LIST_DIR}/dictionary_list.cmake)
set(index 0)
foreach(entry ${LUMORA_DICTIONARY_TABLE})
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} name)
  math(EXPR rest "${bar} + 1")
  string(SUBSTRING "${entry}" ${rest} -1 args)
  separate_arguments(args UNIX_COMMAND "${args}")
  set(ascii dictionary${index}.txt)
  file(REMOVE ${WORK}/${ascii})
  execute_process(COMMAND ${LOADER} ${GENERATOR} --font ${FONT} ${args} --out ${ascii}
                  WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_FILE ${log}.${index} ERROR_FILE ${log}.${index})
  file(READ ${log}.${index} said)
  file(APPEND ${log} "${name}: ${said}")
  if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/${ascii})
    message(FATAL_ERROR "the dictionary ${name} was not rendered (exit ${status}):\n${said}")
  endif()
  file(COPY_FILE ${WORK}/${ascii} ${OUTPUT}/${name})
  file(TOUCH ${OUTPUT}/${name})  # newer than the generator, so the build rests
  math(EXPR index "${index} + 1")
endforeach()

# Wine's helpers of this prefix end now rather than linger after the build, and
# the prefix (most of a gigabyte) goes with them: it is made again only when the
# dictionaries are.
execute_process(COMMAND wineserver -k OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND wineserver -w OUTPUT_QUIET ERROR_QUIET)
file(REMOVE_RECURSE ${prefix})
