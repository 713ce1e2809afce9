# Run at build time: copies the deliverables into the payload's folder tree.
#   cmake -DSTAGE=<folder> -DLIST=<file> -P stage_payload.cmake
# Each line of the list file reads "<source>|<place below the folder>".
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(STRINGS ${LIST} pairs ENCODING UTF-8)
foreach(pair ${pairs})
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 source)
  list(GET parts 1 place)
  get_filename_component(folder ${STAGE}/${place} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  if(IS_DIRECTORY ${source})
    file(COPY ${source}/ DESTINATION ${STAGE}/${place})
  else()
    configure_file(${source} ${STAGE}/${place} COPYONLY)
  endif()
endforeach()
