# Common settings for the project's own targets.
function(lns_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(LNS_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt.
function(lns_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# lns_add_test(NAME SOURCES a.cpp b.cpp LIBS x y): a GoogleTest program run by ctest.
# The shared test main creates the QApplication on the offscreen platform.
function(lns_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    lns_target_defaults(${name})
    target_link_libraries(${name} PRIVATE lnstestsupport ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LNS_BUILD_BIN=${CMAKE_BINARY_DIR}/bin"
        TIMEOUT 600)
endfunction()

# Adds every subfolder of the given folder that has a CMakeLists.txt.
function(lns_add_subfolders_of parent)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${parent} ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/${child}/CMakeLists.txt)
            add_subdirectory(${parent}/${child})
        endif()
    endforeach()
endfunction()
