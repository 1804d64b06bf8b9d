# wl_install_gzipped(FILE NAME DESTINATION): installs FILE as NAME, gzipped
# as gzip -9n does it (no file name or time inside: the same bytes on every
# build), the way Debian wants manual pages and changelogs.
function(wl_install_gzipped file name destination)
    find_program(WL_GZIP gzip REQUIRED)
    string(REGEX REPLACE "\\.gz$" "" stem ${CMAKE_CURRENT_BINARY_DIR}/gz/${name})
    add_custom_command(OUTPUT ${stem}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${stem}
        COMMAND ${WL_GZIP} -9nf ${stem}
        DEPENDS ${file}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${stem}.gz)
    install(FILES ${stem}.gz DESTINATION ${destination})
endfunction()
