# What `cmake --install` puts on the machine, and the Debian package made of it (cpack -G DEB).
#
# The files that name the executable are written at configure time with the full installed path, so a
# package is built from a tree configured with CMAKE_INSTALL_PREFIX=/usr (`make package` does that).
include(GNUInstallDirs)

# Linux-PAM reads its services from /etc/pam.d whatever the prefix.
set(SNIPVALE_PAM_DIR "/etc/pam.d" CACHE PATH "Where the PAM service of the app lock is installed")
set(SNIPVALE_MAINTAINER "The Snipvale developers <maintainers@snipvale.org>" CACHE STRING
    "The package's maintainer, name and address")

set(SNIPVALE_APP_ID "org.snipvale.Snipvale")
set(SNIPVALE_INSTALLED_EXECUTABLE "${CMAKE_INSTALL_FULL_BINDIR}/snipvale")
set(snipvale_install_out "${CMAKE_BINARY_DIR}/install-files")
set(snipvale_res "${PROJECT_SOURCE_DIR}/resources")

# The shipped entry names the bare command for the app's own copy; the installed one names the installed
# executable, so it starts the right one whatever the user's PATH holds.
file(READ "${snipvale_res}/${SNIPVALE_APP_ID}.desktop" snipvale_entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${SNIPVALE_INSTALLED_EXECUTABLE}" snipvale_entry "${snipvale_entry}")
file(CONFIGURE OUTPUT "${snipvale_install_out}/${SNIPVALE_APP_ID}.desktop" CONTENT "${snipvale_entry}" @ONLY)
foreach(service ${SNIPVALE_APP_ID} ${SNIPVALE_APP_ID}.SearchProvider)
    configure_file("${snipvale_res}/dbus/${service}.service.in" "${snipvale_install_out}/${service}.service" @ONLY)
endforeach()
configure_file("${snipvale_res}/${SNIPVALE_APP_ID}.metainfo.xml.in" "${snipvale_install_out}/${SNIPVALE_APP_ID}.metainfo.xml" @ONLY)
configure_file("${snipvale_res}/debian/changelog.in" "${snipvale_install_out}/changelog" @ONLY)
configure_file("${snipvale_res}/snipvale.1" "${snipvale_install_out}/snipvale.1" @ONLY)
# Debian keeps changelogs and manual pages compressed at the highest level and without a time stamp.
foreach(file changelog snipvale.1)
    add_custom_command(OUTPUT "${snipvale_install_out}/${file}.gz"
        COMMAND gzip -9nfk "${snipvale_install_out}/${file}"
        DEPENDS "${snipvale_install_out}/${file}" VERBATIM)
endforeach()
add_custom_target(snipvale_install_files ALL
    DEPENDS "${snipvale_install_out}/changelog.gz" "${snipvale_install_out}/snipvale.1.gz")

install(TARGETS snipvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The debug build shares its libraries between the executable and the tests; installed, its executable
# goes on using them where they were built (a debug build is installed only to try the installed files).
get_target_property(snipvale_core_kind snipvale_core TYPE)
if(snipvale_core_kind STREQUAL "SHARED_LIBRARY")
    set_target_properties(snipvale PROPERTIES INSTALL_RPATH "${CMAKE_BINARY_DIR}/src")
endif()
install(FILES "${snipvale_install_out}/${SNIPVALE_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${snipvale_res}/icons/snipvale.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES "${snipvale_res}/icons/snipvale-symbolic.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps)
install(FILES "${snipvale_install_out}/${SNIPVALE_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${snipvale_res}/${SNIPVALE_APP_ID}.search-provider.ini" DESTINATION ${CMAKE_INSTALL_DATADIR}/gnome-shell/search-providers)
install(FILES "${snipvale_install_out}/${SNIPVALE_APP_ID}.service" "${snipvale_install_out}/${SNIPVALE_APP_ID}.SearchProvider.service"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
install(FILES "${snipvale_res}/pam/snipvale" DESTINATION ${SNIPVALE_PAM_DIR})
install(FILES "${snipvale_res}/debian/copyright" "${snipvale_install_out}/changelog.gz"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/snipvale)
install(FILES "${snipvale_install_out}/snipvale.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME snipvale)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${SNIPVALE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "clipboard manager for the X11 desktop")
set(CPACK_PACKAGE_DESCRIPTION "Snipvale keeps every copied text, rich text, link, colour, code
fragment, address, image and file reference as a clip in a local store,
classifies it, runs your rules on it, and gives it back from a history panel
on a global hot key, a tray menu and a Library window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SNIPVALE_WEBSITE_URL}")
# The libraries the executable links come from dpkg-shlibdeps; it opens two more at run time: the store's
# SQL driver, and the PAM stacks the lock's service includes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libpam-runtime")
# What the app opens only when it is there and does without otherwise: sync, the interpreters of user
# scripts, text recognition with its English data, the sounds and their theme, the picture formats of
# captured files and the fallback icons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "syncthing, zsh, python3, nodejs, ruby, php-cli, perl, libtesseract5, tesseract-ocr-eng, libcanberra0, sound-theme-freedesktop, qt6-image-formats-plugins, breeze-icon-theme")
file(WRITE "${snipvale_install_out}/conffiles" "${SNIPVALE_PAM_DIR}/snipvale\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${snipvale_install_out}/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The PAM service's absolute destination needs the DESTDIR way of staging.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
