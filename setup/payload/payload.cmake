# The installer's payload: a zip of the installed tree, carried as resource
# "ZIPRES" 131. make_payload.py lists every folder before its contents.

find_program(PYTHON3_PROGRAM NAMES python3 REQUIRED)

# lumora_payload_zip(<target> OUTPUT <zip> SOURCE <folder> [ENTRIES <name=text>...] [DEPENDS <files/targets>...])
# Builds the zip from the folder tree whenever a file in it changes, and a
# resource script <zip>.rc beside it that gives the zip the payload's id.
function(lumora_payload_zip target)
  cmake_parse_arguments(P "" "OUTPUT;SOURCE" "ENTRIES;DEPENDS" ${ARGN})
  set(maker ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/make_payload.py)
  file(GLOB_RECURSE tree_files CONFIGURE_DEPENDS ${P_SOURCE}/*)
  set(entry_args)
  foreach(entry ${P_ENTRIES})
    list(APPEND entry_args --entry "${entry}")
  endforeach()
  add_custom_command(OUTPUT ${P_OUTPUT}
    COMMAND ${PYTHON3_PROGRAM} ${maker} --source ${P_SOURCE} --output ${P_OUTPUT} ${entry_args}
    DEPENDS ${maker} ${tree_files} ${P_DEPENDS}
    COMMENT "Zipping the payload ${P_OUTPUT}" VERBATIM)
  file(WRITE ${P_OUTPUT}.rc.tmp "131 ZIPRES \"${P_OUTPUT}\"\n")
  configure_file(${P_OUTPUT}.rc.tmp ${P_OUTPUT}.rc COPYONLY)
  set_source_files_properties(${P_OUTPUT}.rc PROPERTIES OBJECT_DEPENDS ${P_OUTPUT})
  add_custom_target(${target} DEPENDS ${P_OUTPUT})
endfunction()
