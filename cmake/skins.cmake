# Skins and icons, their pictures drawn at build time by
# resources/pictures/draw_pictures.py (no pictures are kept in the repository).

find_program(PYTHON3_PROGRAM NAMES python3 REQUIRED)
set(LUMORA_PICTURE_DRAWER ${CMAKE_SOURCE_DIR}/resources/pictures/draw_pictures.py)
file(GLOB LUMORA_PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/pictures/*.py)
set(LUMORA_TREE_ZIPPER ${CMAKE_SOURCE_DIR}/setup/payload/make_payload.py)

# lumora_skin(<target> SET <picture set> SOURCE <folder with the layouts>
#             FOLDER <skin folder to make> [ZIP <archive of the folder>])
# The skin folder gets the layouts (*.xml) and the set's pictures; ZIP packs it
# (folders first, deflated) for a program's resources.
function(lumora_skin target)
  cmake_parse_arguments(S "" "SET;SOURCE;FOLDER;ZIP" "" ${ARGN})
  file(GLOB layouts CONFIGURE_DEPENDS ${S_SOURCE}/*.xml)
  set(stamp ${S_FOLDER}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E remove_directory ${S_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${S_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E copy ${layouts} ${S_FOLDER}
    COMMAND ${PYTHON3_PROGRAM} ${LUMORA_PICTURE_DRAWER} --set ${S_SET} --output ${S_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${layouts} ${LUMORA_PICTURE_SOURCES}
    COMMENT "Drawing the ${S_SET} skin" VERBATIM)
  set(outputs ${stamp})
  if(S_ZIP)
    add_custom_command(OUTPUT ${S_ZIP}
      COMMAND ${PYTHON3_PROGRAM} ${LUMORA_TREE_ZIPPER} --source ${S_FOLDER} --output ${S_ZIP}
      DEPENDS ${stamp} ${LUMORA_TREE_ZIPPER}
      COMMENT "Packing the ${S_SET} skin" VERBATIM)
    list(APPEND outputs ${S_ZIP})
  endif()
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()

# lumora_icon(<target> NAME <setup|uninstall|update> OUTPUT <file.ico>)
function(lumora_icon target)
  cmake_parse_arguments(I "" "NAME;OUTPUT" "" ${ARGN})
  add_custom_command(OUTPUT ${I_OUTPUT}
    COMMAND ${PYTHON3_PROGRAM} ${LUMORA_PICTURE_DRAWER} --icon ${I_NAME} --output ${I_OUTPUT}
    DEPENDS ${LUMORA_PICTURE_SOURCES}
    COMMENT "Drawing the ${I_NAME} icon" VERBATIM)
  add_custom_target(${target} DEPENDS ${I_OUTPUT})
endfunction()
