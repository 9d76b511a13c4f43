# Run as a script (cmake -P) before the libraries build: fails when a file of
# the platform layer or of the servers includes a header of the application
# (Classes/ or KTMAPLink/), by a folder name of the application or by a path
# into it. The include paths already keep such headers out of reach; this
# also catches relative paths ("../../Classes/...").
#   -DSOURCE_DIR=<repository> -DSTAMP=<file written on success>
file(GLOB app_folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/Classes ${SOURCE_DIR}/Classes/*)
set(names)
foreach(f IN LISTS app_folders)
  if(IS_DIRECTORY ${SOURCE_DIR}/Classes/${f})
    list(APPEND names ${f})
  endif()
endforeach()
list(JOIN names "|" alternatives)
set(pattern "#[ \t]*include[ \t]*[\"<](([^\">]*/)?(Classes|KTMAPLink)/|(${alternatives})/)")

set(faults)
foreach(layer platform server)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.c)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      list(APPEND faults "${shown}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the platform layer and the servers may not include the application:\n  ${text}")
endif()
file(WRITE ${STAMP} "ok\n")
