# The Windows packages under Wine: made once by cpack, then the zip unpacked
# and run, and the installer installed, run and uninstalled.
# Set before including: packaged_program (the target), packaged_title and
# packaged_size (its window's title and client size).
set(packages ${CMAKE_CURRENT_BINARY_DIR}/packages)
set(package_base ${packages}/Orvanel-${PROJECT_VERSION}-win64)
set(program $<TARGET_FILE_NAME:${packaged_program}>)

add_test(NAME WindowsPackages_Windows
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows_packages.sh
             ${CMAKE_BINARY_DIR} ${packages} ${PROJECT_VERSION})
set_tests_properties(WindowsPackages_Windows PROPERTIES FIXTURES_SETUP windows_packages)

add_test(NAME PortableZip_Windows
         COMMAND ${ORVANEL_WINE_RUN} --host ${CMAKE_CURRENT_LIST_DIR}/windows_zip.sh
             ${package_base}.zip ${CMAKE_CURRENT_BINARY_DIR}/unzipped
             ${program} ${packaged_title} ${packaged_size})

add_test(NAME Installer_Windows
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows_installer.sh
             ${CMAKE_CURRENT_BINARY_DIR}/installer-wine ${package_base}.exe ${package_base}.zip
             ${program} ${packaged_title} ${packaged_size} ${PROJECT_VERSION})
# Installed again over an earlier install, in the same folder and in another,
# then uninstalled: nothing is left either way.
foreach(row IN ITEMS twice elsewhere)
    add_test(NAME Installer_Again_${row}_Windows
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows_reinstall.sh
                 ${row} ${CMAKE_CURRENT_BINARY_DIR}/reinstall-${row}-wine ${package_base}.exe)
    set_tests_properties(Installer_Again_${row}_Windows PROPERTIES FIXTURES_REQUIRED windows_packages)
endforeach()
set_tests_properties(PortableZip_Windows Installer_Windows PROPERTIES
                     FIXTURES_REQUIRED windows_packages)
