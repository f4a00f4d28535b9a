# The Windows packages, made by `cpack --preset windows` from the install
# tree: a portable zip, whose one folder runs where it is unpacked, and an
# installer for all users under Program Files with a Start-menu entry, an
# entry in the installed programs and an uninstaller.

# orvanel_windows_package(VERSION <version> ICON <.ico file> FILE_NAME <var>)
# Makes the install tree's binaries stripped and sets up CPack for both
# packages of VERSION, the installer showing ICON. Sets <var> to both
# packages' file name, without .zip or .exe, in the caller's scope.
function(orvanel_windows_package)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "VERSION;ICON;FILE_NAME" "")

    # Debian's MinGW runtime and the cached Qt carry debug sections and symbol
    # tables that nothing reads at run time (the C++ runtime is 24 MB with them,
    # 2 without): the install tree, and so the packages, leave them out. Only
    # what this project installs is stripped, wherever the tree goes.
    install(CODE "set(strip \"${CMAKE_STRIP}\")")
    install(CODE [[
    set(binaries ${CMAKE_INSTALL_MANIFEST_FILES})
    list(FILTER binaries INCLUDE REGEX "\\.(dll|exe)$")
    list(TRANSFORM binaries PREPEND "$ENV{DESTDIR}")
    execute_process(COMMAND "${strip}" --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)
]])

    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PACKAGE_NAME Orvanel)
    set(CPACK_PACKAGE_VENDOR Orvanel)
    set(CPACK_PACKAGE_VERSION ${arg_VERSION})
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tells a traditional verse from the hour of birth")
    # Both packages' file name, here alone; include(CPack) leaves
    # CPACK_PACKAGE_FILE_NAME holding the source package's name.
    set(file_name Orvanel-${arg_VERSION}-win64)
    set(${arg_FILE_NAME} ${file_name} PARENT_SCOPE)
    set(CPACK_PACKAGE_FILE_NAME ${file_name})
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvanel)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Orvanel)
    # The program at the top of its folder, beside its DLLs, as Windows finds them.
    set(CPACK_PACKAGE_EXECUTABLES orvanel Orvanel)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    # A 64-bit installer, in Unicode, for a 64-bit program: it writes to the
    # 64-bit registry and Program Files without redirection, and its pages speak
    # the system's language, Simplified Chinese included.
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    set(CPACK_NSIS_PACKAGE_NAME Orvanel)
    set(CPACK_NSIS_DISPLAY_NAME Orvanel)
    set(CPACK_NSIS_CONTACT "dev@orvanel.org")
    set(CPACK_NSIS_MUI_ICON ${arg_ICON})
    set(CPACK_NSIS_MUI_UNIICON ${arg_ICON})
    set(CPACK_NSIS_INSTALLED_ICON_NAME orvanel.exe)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # CPack's installer removes an earlier install by running its uninstaller in
    # place (`_?=FOLDER`, the folder left in $3), so that it can wait for it; an
    # uninstaller run so cannot delete itself, and an earlier install in another
    # folder would keep its Uninstall.exe and the folder for good. Once the old
    # uninstaller has ended, the new installer removes both, and the folder only
    # if nothing else is left in it. The same folder is left alone: it is
    # installed into next, and the new uninstaller replaces the old.
    file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
    if(NOT nsis_template MATCHES [[ExecWait '"\$0" /S _\?=\$3']])
        message(FATAL_ERROR "CPack's NSIS template no longer runs the old uninstaller with _?=$3: "
                            "mend the removal of the old Uninstall.exe in ${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    endif()
    set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS [[
  StrCmp $3 "" old_folder_done
  StrCmp $3 $INSTDIR old_folder_done
  Delete "$3\Uninstall.exe"
  RMDir "$3"
  old_folder_done:
]])
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    # The installer keeps its folder under Software\VENDOR\KEY, and CPack's
    # uninstaller removes the key but not the vendor's key above it.
    set(CPACK_NSIS_DELETE_ICONS_EXTRA "DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
    # No licence was ever shown by the program; CPack would otherwise show its own.
    set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
    set(CPACK_VERBATIM_VARIABLES ON)
    include(CPack)
endfunction()
