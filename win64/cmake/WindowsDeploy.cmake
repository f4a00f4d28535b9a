# Deploying a Windows program: what it needs at run time put beside it, so
# that its folder runs on any 64-bit Windows, and with INSTALL the same in the
# install tree, from which the packages are made.
include(${CMAKE_CURRENT_LIST_DIR}/MinGWRuntime.cmake)

# orvanel_windows_deploy(TARGET <target> [INSTALL])
# The MinGW runtime DLLs, Qt's Core, Gui and Widgets, and the Windows platform
# and style plugins in the subfolders where Qt looks for them.
function(orvanel_windows_deploy)
    cmake_parse_arguments(PARSE_ARGV 0 arg "INSTALL" "TARGET" "")
    orvanel_mingw_runtime(DLLS dlls)
    foreach(module IN ITEMS Core Gui Widgets)
        list(APPEND dlls $<TARGET_FILE:Qt6::${module}>)
    endforeach()
    set(platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
    set(styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)
    set(here $<TARGET_FILE_DIR:${arg_TARGET}>)
    add_custom_command(TARGET ${arg_TARGET} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${here}/platforms ${here}/styles
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dlls} ${here}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${platforms} ${here}/platforms
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${styles} ${here}/styles
        VERBATIM)
    if(arg_INSTALL)
        install(TARGETS ${arg_TARGET} RUNTIME DESTINATION .)
        install(FILES ${dlls} DESTINATION .)
        install(FILES ${platforms} DESTINATION platforms)
        install(FILES ${styles} DESTINATION styles)
    endif()
endfunction()

# orvanel_windows_translations(TARGET <target> [INSTALL])
# Qt's own Chinese texts (standard buttons, edit menus), in simplified and in
# traditional characters, in the translations folder beside the program,
# where it looks for them on Windows.
function(orvanel_windows_translations)
    cmake_parse_arguments(PARSE_ARGV 0 arg "INSTALL" "TARGET" "")
    set(chinese /usr/share/qt6/translations/qtbase_zh_CN.qm /usr/share/qt6/translations/qtbase_zh_TW.qm)
    set(here $<TARGET_FILE_DIR:${arg_TARGET}>/translations)
    add_custom_command(TARGET ${arg_TARGET} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${here}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${chinese} ${here}
        VERBATIM)
    if(arg_INSTALL)
        install(FILES ${chinese} DESTINATION translations)
    endif()
endfunction()
