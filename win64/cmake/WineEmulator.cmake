# Windows programs of the build run under Wine, so that their tests are
# ordinary CTest tests.

# orvanel_use_wine(RUNNER <script> PREFIX <folder> [DLL_FOLDERS <folder>...])
# Makes RUNNER (win64/wine/wine-run.sh) the build's emulator, in the Wine prefix
# PREFIX, with DLL_FOLDERS on Windows' DLL search path: tests then find the
# runtime and Qt's DLLs there, where deployed programs have them beside
# themselves. Sets, in the caller's scope, CMAKE_CROSSCOMPILING_EMULATOR and
# ORVANEL_WINE_RUN, the runner in that prefix without the search path, for
# scripts that start programs from their own folders.
function(orvanel_use_wine)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "RUNNER;PREFIX" "DLL_FOLDERS")
    set(run ${arg_RUNNER} --prefix ${arg_PREFIX})
    set(emulator ${run})
    foreach(folder IN LISTS arg_DLL_FOLDERS)
        list(APPEND emulator --path ${folder})
    endforeach()
    set(ORVANEL_WINE_RUN ${run} PARENT_SCOPE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator} PARENT_SCOPE)
endfunction()

# orvanel_wine_prefix_shared(<test>...)
# The tests run in the build's one Wine prefix, where win64/wine/wine-run.sh runs
# one program at a time: CTest starts them one after another, so that no test
# spends its timeout waiting for its turn. Tests with a prefix of their own
# run beside them.
function(orvanel_wine_prefix_shared)
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_LOCK wine_prefix)
endfunction()
