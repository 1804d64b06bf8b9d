# The Debian package of wavelength-table, made by CPack from the install
# rules (scripts/release: cpack -G DEB in the tool preset's build):
# the stripped tool, its manual page, its bash completion, and the copyright
# and changelog Debian asks every package for.
set(WL_MAINTAINER "${WL_TITLE} authors <authors@wavelength.invalid>")
set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/wavelength-table)
configure_file(${PROJECT_SOURCE_DIR}/cli/debian/copyright.in copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cli/debian/changelog.in changelog @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${doc})
wl_install_gzipped(${CMAKE_CURRENT_BINARY_DIR}/changelog changelog.gz ${doc})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wavelength-table)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${WL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "wavelengths and delays of sound for a frequency and its harmonics")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "For a fundamental frequency of 1 to 3000 Hz and its harmonics up to the
eighth, wavelength-table prints the full, half and quarter wavelength of
sound in air, in feet, inches, meters or centimeters, or the time sound
takes over each, as text, Markdown, CSV or JSON: the table of the
${WL_TITLE}'s dialog, at its fixed 1130 ft/s, or at the
speed of sound of a room's air from its temperature, humidity and pressure.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # wavelength-table_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the libraries' packages, by dpkg-shlibdeps
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
