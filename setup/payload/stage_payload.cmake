# Run at build time: copies the deliverables into the payload's folder tree.
#   cmake -DSTAGE=<folder> -DLIST=<file> [-DSTRIP=<strip program>] -P stage_payload.cmake
# Each line of the list file reads "<source>|<place below the folder>". With
# STRIP, programs and libraries lose their debugging information on the way:
# the build keeps it, the installed product does not need it.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(STRINGS ${LIST} pairs ENCODING UTF-8)
if(NOT pairs)
  message(FATAL_ERROR "the payload list ${LIST} names nothing")
endif()
foreach(pair ${pairs})
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 source)
  list(GET parts 1 place)
  get_filename_component(folder ${STAGE}/${place} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  if(IS_DIRECTORY ${source})
    file(COPY ${source}/ DESTINATION ${STAGE}/${place})
  elseif(STRIP AND source MATCHES "\\.(exe|dll)$")
    execute_process(COMMAND ${STRIP} --strip-debug -o ${STAGE}/${place} ${source} RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "cannot strip ${source} into the payload")
    endif()
  else()
    configure_file(${source} ${STAGE}/${place} COPYONLY)
  endif()
endforeach()
