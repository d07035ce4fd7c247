# The kinds of target that the folders are made of. Each takes every .cpp file below the calling folder, except
# those in subfolders named "standalone" and "harness", which belong to targets of their own.

include(GoogleTest)

function(tarvolin_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/(standalone|harness)/[^/]*$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarvolin_library(<name> [USES <targets>...] [HOST <targets>...])
# USES are folders further down; HOST are host libraries, whose headers stay private to this folder.
function(tarvolin_library name)
    cmake_parse_arguments(ARG "" "" "USES;HOST" ${ARGN})
    tarvolin_sources(sources)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HOST})
endfunction()

# tarvolin_tests(<name> USES <targets>...)
# CTest runs each test in a process of its own.
function(tarvolin_tests name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    tarvolin_sources(sources)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES} test_support GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE TARVOLIN_BIN_DIR="${TARVOLIN_BIN_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# tarvolin_shipped(<target>): for what lands in bin/. With the C++ library linked in, the program starts some
# milliseconds sooner and is a megabyte lighter. The sanitizers need the shared one.
function(tarvolin_shipped target)
    if(NOT TARVOLIN_SANITIZE)
        target_link_options(${target} PRIVATE -static-libstdc++ LINKER:--exclude-libs,libstdc++.a)
    endif()
endfunction()

# tarvolin_module(<name> <directory> <sources>...): a library <name>.so that is loaded at run time.
function(tarvolin_module name directory)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${directory}
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()
