# Every library, test binary and program records its folder and the targets it
# declares as dependencies in the global property VELMORAN_GRAPH, one entry
# "NAME|DIR|DEP,DEP,...". velmoran_write_graph() writes that list out for the
# include check (tools/check-includes.py), which allows a folder's #include
# "…" lines to reach only its own folder and those of the targets it declares,
# and requires each declared target to be included somewhere in the folder.
function(velmoran_record name dir)
  string(REPLACE ";" "," deps "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY VELMORAN_GRAPH "${name}|${dir}|${deps}")
endfunction()

# velmoran_library(NAME DIR [EXCLUDE subdir...] [EXCLUDE_FILES file...] DEPENDS lib...)
# One static library per source folder, built from every .cpp below it
# (minus excluded subfolders that are libraries of their own, and excluded
# files of the folder itself, such as a program's main). A folder with
# no .cpp yet is a header-only (interface) library; its first .cpp makes it a
# static one.
function(velmoran_library name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;EXCLUDE_FILES;DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${ex}/")
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE_FILES)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${dir}/${ex})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
  velmoran_record(${name} ${dir} ${ARG_DEPENDS})
endfunction()

# velmoran_tests(NAME DIR [EXCLUDE subdir...] DEPENDS lib...): one test binary
# per mirrored test folder tests/DIR.
function(velmoran_tests name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPENDS" ${ARGN})
  velmoran_record(${name} tests/${dir} ${ARG_DEPENDS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${dir}/${ex}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VELMORAN_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()

# The include check's input: build/library-graph.txt.
function(velmoran_write_graph)
  get_property(graph GLOBAL PROPERTY VELMORAN_GRAPH)
  list(JOIN graph "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/library-graph.txt "${text}\n")
endfunction()
