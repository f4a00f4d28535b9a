# The Windows packages under Wine: made once by cpack, then the zip unpacked
# and run, and the installer installed, run and uninstalled.

# orvanel_windows_package_tests(PACKAGE <file name> TARGET <target> TITLE <title> SIZE <WxH>)
# PACKAGE is cpack's file name for both packages, without .zip or .exe;
# TARGET the packaged program, whose window comes up with TITLE and the
# fixed client size SIZE.
function(orvanel_windows_package_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PACKAGE;TARGET;TITLE;SIZE" "")
    set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(packages ${CMAKE_CURRENT_BINARY_DIR}/packages)
    set(package ${packages}/${arg_PACKAGE})
    set(program $<TARGET_FILE_NAME:${arg_TARGET}>)

    add_test(NAME WindowsPackages_Windows
             COMMAND ${here}/windows_packages.sh ${CMAKE_BINARY_DIR} ${packages} ${arg_PACKAGE})
    set_tests_properties(WindowsPackages_Windows PROPERTIES FIXTURES_SETUP windows_packages)

    add_test(NAME PortableZip_Windows
             COMMAND ${ORVANEL_WINE_RUN} --host ${here}/windows_zip.sh
                 ${package}.zip ${CMAKE_CURRENT_BINARY_DIR}/unzipped
                 ${program} ${arg_TITLE} ${arg_SIZE})
    orvanel_wine_prefix_shared(PortableZip_Windows)

    add_test(NAME Installer_Windows
             COMMAND ${here}/windows_installer.sh
                 ${CMAKE_CURRENT_BINARY_DIR}/installer-wine ${package}.exe ${package}.zip
                 ${program} ${arg_TITLE} ${arg_SIZE} ${PROJECT_VERSION})
    set_tests_properties(PortableZip_Windows Installer_Windows PROPERTIES
                         FIXTURES_REQUIRED windows_packages)
    # Installed again over an earlier install, in the same folder and in
    # another, then uninstalled: nothing is left either way.
    foreach(row IN ITEMS twice elsewhere)
        add_test(NAME Installer_Again_${row}_Windows
                 COMMAND ${here}/windows_reinstall.sh
                     ${row} ${CMAKE_CURRENT_BINARY_DIR}/reinstall-${row}-wine ${package}.exe)
        set_tests_properties(Installer_Again_${row}_Windows PROPERTIES FIXTURES_REQUIRED windows_packages)
    endforeach()
endfunction()
