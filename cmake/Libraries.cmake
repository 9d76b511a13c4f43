# ktlo_library(name dir [ROOT folder] DEPS ... [EXCLUDE file ...])
# Every .cpp under dir goes into one static library; a folder with no sources
# yet makes no target, so later subsystems can land one at a time.
#
# Headers are included by folder ("foundation/Value.h", "core/KTLOBaseRequest.h").
# A library does not get the source tree's roots as include paths: it gets
# a folder of its own under the build tree that holds only a link to its own
# folder (named as includers spell it, ROOT, by default the folder's last
# part), and sees other libraries' headers only through the libraries it
# links. So a header of a library that is not a dependency is not found, and
# the build fails.
function(ktlo_library name dir)
  cmake_parse_arguments(ARG "" "ROOT" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  if(NOT ARG_ROOT)
    get_filename_component(ARG_ROOT ${dir} NAME)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${dir})
  ktlo_include_root(${name} ${dir} ${ARG_ROOT})
  target_compile_definitions(${name} PUBLIC KTLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set(deps)
  foreach(d IN LISTS ARG_DEPS)
    if(TARGET ${d})
      list(APPEND deps ${d})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${deps})
  if(TARGET ktlo_layer_check)
    add_dependencies(${name} ktlo_layer_check)
  endif()
endfunction()

# ktlo_engine_module(name dir SOURCES file... ENGINE target USES lib...): an
# engine's shared module (lib<name>.so in KTLO_MODULE_DIR), opened by the
# program on first use. It links the engine's libraries and none of the
# platform layer: it sees the headers of the USES libraries and resolves
# their code against the program that opens it. Only its entry is exported.
function(ktlo_engine_module name dir)
  cmake_parse_arguments(ARG "" "" "SOURCES;ENGINE;USES" ${ARGN})
  list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/${dir}/)
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${KTLO_MODULE_DIR}
                        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/${dir})
  foreach(u IN LISTS ARG_USES)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${u},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${u},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
  target_link_libraries(${name} PRIVATE ${ARG_ENGINE})
  if(TARGET ktlo_layer_check)
    add_dependencies(${name} ktlo_layer_check)
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION lib/ktlo)
endfunction()

# The include folder of a target: ${build}/include/<target>/<root> links to dir.
function(ktlo_include_root target dir root)
  if(root STREQUAL ".")
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/${dir})
    return()
  endif()
  set(base ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${base}/${root} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${base}/${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${base}/${root} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${base})
endfunction()

# The subsystems call one another (core opens shell screens and the reverse),
# so every application library links every other, and the linker walks the
# cycle often enough for chains of calls across several of them.
function(ktlo_link_app_cycle libs)
  list(LENGTH libs count)
  foreach(a IN LISTS libs)
    set_property(TARGET ${a} PROPERTY LINK_INTERFACE_MULTIPLICITY ${count})
    foreach(b IN LISTS libs)
      if(NOT a STREQUAL b)
        target_link_libraries(${a} PUBLIC ${b})
      endif()
    endforeach()
  endforeach()
  set_property(GLOBAL PROPERTY KTLO_APP_LIBS "${libs}")
endfunction()

# ktlo_test(name dir LIBS ...): one test program from every *_test.cpp under
# tests/dir, linked with the libraries it tests; each TEST runs as its own
# process. Tests include their shared helpers as "tests/<folder>/...".
function(ktlo_test name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  set(libs)
  foreach(l IN LISTS ARG_LIBS)
    if(TARGET ${l})
      list(APPEND libs ${l})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE kit_testing_main ${libs} GTest::gmock)
  # A test that shows an engine page or a game opens the engine's module.
  add_dependencies(${name} ${KTLO_ENGINE_MODULES})
  target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/include/tests)
  # One precompiled header for all the test programs: a debug one is over a
  # hundred megabytes.
  get_property(pch_owner GLOBAL PROPERTY KTLO_TEST_PCH_OWNER)
  if(pch_owner)
    target_precompile_headers(${name} REUSE_FROM ${pch_owner})
  else()
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <vector> <memory> <functional>)
    set_property(GLOBAL PROPERTY KTLO_TEST_PCH_OWNER ${name})
  endif()
  # Suites that start the page engine (an X server and web processes of their
  # own each) run one at a time: several at once starve each other's loads.
  set(engine_suites "WebKitPageTest.*:OnTheEngine.*")
  # A sanitizer build's tests leave aside the system libraries' own leaks
  # however ctest is started, not only from make.
  set(san_env)
  if(KTLO_SAN)
    set(san_env ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${engine_suites}" PROPERTIES TIMEOUT 120 ${san_env})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${engine_suites}" TEST_SUFFIX ""
                       PROPERTIES TIMEOUT 120 RESOURCE_LOCK page_engine ${san_env})
  # And the whole program in one process, as a developer runs it: a test
  # that leans on what an earlier one left fails here (`ctest -L whole`).
  # A program with page-engine suites runs whole on an otherwise idle
  # machine, as its engine suites run one at a time above.
  set(whole_alone)
  foreach(src IN LISTS srcs)
    file(STRINGS ${src} engine_hits REGEX "(WebKitPageTest|OnTheEngine)[,)]")
    if(engine_hits)
      set(whole_alone RUN_SERIAL TRUE)
      break()
    endif()
  endforeach()
  add_test(NAME ${name}.Whole COMMAND ${name})
  set_tests_properties(${name}.Whole PROPERTIES LABELS whole TIMEOUT 900 ${whole_alone} ${san_env})
endfunction()
