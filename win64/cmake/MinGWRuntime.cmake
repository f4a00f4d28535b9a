# The MinGW-w64 compiler's runtime DLLs, which every program built here and
# Qt itself import.

# orvanel_mingw_runtime([DLLS <var>] [FOLDERS <var>])
# Sets DLLS to the runtime DLLs' paths and FOLDERS to the folders holding
# them, each once, as the compiler in use finds them.
function(orvanel_mingw_runtime)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "DLLS;FOLDERS" "")
    set(dlls)
    set(folders)
    foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
        endif()
        file(REAL_PATH ${path} path)
        cmake_path(GET path PARENT_PATH folder)
        list(APPEND dlls ${path})
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    if(arg_DLLS)
        set(${arg_DLLS} ${dlls} PARENT_SCOPE)
    endif()
    if(arg_FOLDERS)
        set(${arg_FOLDERS} ${folders} PARENT_SCOPE)
    endif()
endfunction()
