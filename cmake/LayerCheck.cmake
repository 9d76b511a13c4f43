# Run as a script (cmake -P) before the libraries build: fails, naming each
# file and line, when an include runs up the layers:
# - a file of the platform layer or of the servers includes a header of the
#   application (Classes/ or KTMAPLink/), by a folder name of the application
#   or by a path into it;
# - a file of the core or of the analytics library includes the application
#   delegate or a feature room;
# - a file of the shell other than the application delegate's own includes a
#   feature room.
# The include paths already keep some of these out of reach; this also
# catches relative paths ("../../Classes/...").
#   -DSOURCE_DIR=<repository> -DSTAMP=<file written on success>

# The feature rooms: the screens of the subsystems above the shell. Sharing
# and the login SDK are libraries the shell's widgets stand on, not rooms.
set(feature_rooms login home attendance approvals meetingrooms leave webapps carpool profile benefits)

file(GLOB app_folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/Classes ${SOURCE_DIR}/Classes/*)
set(names)
foreach(f IN LISTS app_folders)
  if(IS_DIRECTORY ${SOURCE_DIR}/Classes/${f})
    list(APPEND names ${f})
  endif()
endforeach()
list(JOIN names "|" app_alternatives)
list(JOIN feature_rooms "|" room_alternatives)
set(include_start "#[ \t]*include[ \t]*[\"<]")
set(into_app "${include_start}(([^\">]*/)?(Classes|KTMAPLink)/|(${app_alternatives})/)")
set(into_rooms "${include_start}(([^\">]*/)?KTMAPLink/|([^\">]*/)?(${room_alternatives})/)")
set(into_delegate "${include_start}([^\">]*/)?shell/AppDelegate[^\">/]*\\.h[\">]")

set(faults)
# Appends "file:line: text" for every line of each file matching pattern.
function(check_files files pattern)
  foreach(file IN LISTS files)
    file(STRINGS ${file} hits REGEX "${pattern}")
    if(NOT hits)
      continue()
    endif()
    # Only files with a hit are read line by line, for the line numbers.
    file(STRINGS ${file} lines)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "${pattern}")
        list(APPEND faults "${shown}:${number}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
endfunction()

function(sources_of out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.c)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

sources_of(low platform server)
check_files("${low}" "${into_app}")

sources_of(core Classes/core Classes/analytics)
check_files("${core}" "${into_delegate}")
check_files("${core}" "${into_rooms}")

sources_of(shell Classes/shell)
list(FILTER shell EXCLUDE REGEX "/Classes/shell/AppDelegate(\\.[^/]*)?\\.(h|cpp)$")
check_files("${shell}" "${into_rooms}")

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "these includes run up the layers (platform and servers < core and analytics < "
                      "the shell's widgets < feature rooms < the application delegate):\n  ${text}")
endif()
file(WRITE ${STAMP} "ok\n")
