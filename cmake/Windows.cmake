# The Windows build is a cross build on Debian (toolchain file
# cmake/mingw-w64-x86_64.cmake): Qt for Windows from the cache that
# setup/windows-qt.sh fills, GoogleTest from Debian's sources, and the tests
# run under Wine through tools/wine-run.sh.

set(ORVANEL_WINDOWS_QT "" CACHE PATH "Qt for Windows (empty: where setup/windows-qt.sh installs it)")
set(qt ${ORVANEL_WINDOWS_QT})
if(NOT qt)
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/setup/windows-qt.sh --where
                    OUTPUT_VARIABLE qt OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS ${qt}/lib/cmake/Qt6/Qt6Config.cmake)
    message(FATAL_ERROR "No Qt for Windows in ${qt}: run setup/windows-qt.sh first.")
endif()
message(STATUS "Qt for Windows: ${qt}")
# A build folder configured against an earlier Qt forgets where that one was.
get_cmake_property(cached CACHE_VARIABLES)
foreach(variable IN LISTS cached)
    if(variable MATCHES "^Qt6.*_DIR$")
        # The host tools' packages are Debian's and stay.
        cmake_path(IS_PREFIX qt "${${variable}}" ours)
        string(FIND "${${variable}}" "/usr/lib/x86_64-linux-gnu/cmake/" host)
        if(NOT ours AND NOT host EQUAL 0)
            unset(${variable} CACHE)
        endif()
    endif()
endforeach()
list(PREPEND CMAKE_FIND_ROOT_PATH ${qt})
list(PREPEND CMAKE_PREFIX_PATH ${qt})
# moc, rcc and uic are Debian's, of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# The compiler's runtime DLLs, which every program and Qt itself import.
set(ORVANEL_MINGW_RUNTIME)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE ${path} OR NOT EXISTS ${path})
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
    endif()
    file(REAL_PATH ${path} path)
    list(APPEND ORVANEL_MINGW_RUNTIME ${path})
endforeach()

# Windows programs run under Wine, one prefix per build folder; tests find the
# runtime DLLs and Qt's through the search path, deployed programs beside them.
list(GET ORVANEL_MINGW_RUNTIME 0 stdcxx)
list(GET ORVANEL_MINGW_RUNTIME 2 winpthread)
cmake_path(GET stdcxx PARENT_PATH stdcxx_dir)
cmake_path(GET winpthread PARENT_PATH winpthread_dir)
set(ORVANEL_WINE_RUN ${CMAKE_SOURCE_DIR}/tools/wine-run.sh --prefix ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANEL_WINE_RUN}
    --path ${stdcxx_dir} --path ${winpthread_dir} --path ${qt}/bin)

# GoogleTest from Debian's sources, built by the cross compiler; find_package
# (GTest) in the test folders then finds these targets.
include(FetchContent)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest OVERRIDE_FIND_PACKAGE)
FetchContent_MakeAvailable(GTest)

# Puts beside a program the DLLs and Qt plugins it needs, so that its folder
# runs on any 64-bit Windows; with INSTALL, in the install tree as well.
function(orvanel_windows_deploy target)
    cmake_parse_arguments(PARSE_ARGV 1 deploy "INSTALL" "" "")
    set(dlls ${ORVANEL_MINGW_RUNTIME})
    foreach(module IN ITEMS Core Gui Widgets)
        list(APPEND dlls $<TARGET_FILE:Qt6::${module}>)
    endforeach()
    set(platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
    set(styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
    set(here $<TARGET_FILE_DIR:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${here}/platforms ${here}/styles
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${here}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platforms} ${here}/platforms
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${styles} ${here}/styles
        VERBATIM)
    if(deploy_INSTALL)
        install(TARGETS ${target} RUNTIME DESTINATION .)
        install(FILES ${dlls} DESTINATION .)
        install(FILES ${platforms} DESTINATION platforms)
        install(FILES ${styles} DESTINATION styles)
    endif()
endfunction()

# Puts Qt's own Simplified Chinese texts (standard buttons, edit menus) in a
# translations folder beside a program, where it looks for them on Windows;
# with INSTALL, in the install tree as well.
set(ORVANEL_QT_CHINESE /usr/share/qt6/translations/qtbase_zh_CN.qm)
function(orvanel_windows_translations target)
    cmake_parse_arguments(PARSE_ARGV 1 deploy "INSTALL" "" "")
    set(here $<TARGET_FILE_DIR:${target}>/translations)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${here}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ORVANEL_QT_CHINESE} ${here}
        VERBATIM)
    if(deploy_INSTALL)
        install(FILES ${ORVANEL_QT_CHINESE} DESTINATION translations)
    endif()
endfunction()
