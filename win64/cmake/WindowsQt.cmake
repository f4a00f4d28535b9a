# Finding Qt for Windows for the cross build: the target's libraries from a
# Qt built for Windows, moc, rcc and uic from Debian's Qt of the same version.

# orvanel_find_windows_qt(DIR <folder or empty> SCRIPT <setup script> RESULT <var>)
# Looks in DIR, or where SCRIPT --where says Qt is installed when DIR is
# empty; fails unless a Qt is there. Sets <var> to the folder, and the search
# paths and host tools for find_package(Qt6) in the caller's scope.
function(orvanel_find_windows_qt)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "DIR;SCRIPT;RESULT" "")
    set(qt ${arg_DIR})
    if(NOT qt)
        execute_process(COMMAND ${arg_SCRIPT} --where
                        OUTPUT_VARIABLE qt OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(NOT EXISTS ${qt}/lib/cmake/Qt6/Qt6Config.cmake)
        message(FATAL_ERROR "No Qt for Windows in ${qt}: run ${arg_SCRIPT} first.")
    endif()
    message(STATUS "Qt for Windows: ${qt}")

    # A build folder configured against an earlier Qt forgets where that one
    # was; the host tools' packages are Debian's and stay.
    get_cmake_property(cached CACHE_VARIABLES)
    foreach(variable IN LISTS cached)
        if(variable MATCHES "^Qt6.*_DIR$")
            cmake_path(IS_PREFIX qt "${${variable}}" ours)
            string(FIND "${${variable}}" "/usr/lib/x86_64-linux-gnu/cmake/" host)
            if(NOT ours AND NOT host EQUAL 0)
                unset(${variable} CACHE)
            endif()
        endif()
    endforeach()

    set(CMAKE_FIND_ROOT_PATH ${qt} ${CMAKE_FIND_ROOT_PATH} PARENT_SCOPE)
    set(CMAKE_PREFIX_PATH ${qt} ${CMAKE_PREFIX_PATH} PARENT_SCOPE)
    set(QT_HOST_PATH /usr PARENT_SCOPE)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake PARENT_SCOPE)
    set(${arg_RESULT} ${qt} PARENT_SCOPE)
endfunction()
