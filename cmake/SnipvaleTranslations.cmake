# The interface catalogues: every resources/translations/snipvale_<code>.ts is compiled by lrelease into a
# .qm file and embedded under ":/i18n"; `cmake --build … --target update_translations` refreshes the .ts
# files from the sources with lupdate (the English one holds only the plural forms, as English is the
# source language).
find_program(SNIPVALE_LRELEASE NAMES lrelease-qt6 lrelease PATHS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin NO_DEFAULT_PATH)
find_program(SNIPVALE_LRELEASE NAMES lrelease-qt6 lrelease)
find_program(SNIPVALE_LUPDATE NAMES lupdate-qt6 lupdate PATHS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin NO_DEFAULT_PATH)
find_program(SNIPVALE_LUPDATE NAMES lupdate-qt6 lupdate)
if(NOT SNIPVALE_LRELEASE)
    message(FATAL_ERROR "lrelease was not found: install qt6-l10n-tools (scripts/install-deps)")
endif()

# snipvale_add_translations(target RESOURCE name OUTPUT_DIR dir TS_FILES a.ts …): compiles the catalogues
# and embeds them in target under ":/i18n".
function(snipvale_add_translations target)
    cmake_parse_arguments(T "" "RESOURCE;OUTPUT_DIR" "TS_FILES" ${ARGN})
    set(qm_files "")
    foreach(ts IN LISTS T_TS_FILES)
        get_filename_component(base "${ts}" NAME_WE)
        set(qm "${T_OUTPUT_DIR}/${base}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${T_OUTPUT_DIR}"
            COMMAND ${SNIPVALE_LRELEASE} -silent "${ts}" -qm "${qm}"
            DEPENDS "${ts}" VERBATIM)
        set_source_files_properties("${qm}" PROPERTIES GENERATED TRUE)
        list(APPEND qm_files "${qm}")
    endforeach()
    if(qm_files)
        qt_add_resources(${target} "${T_RESOURCE}" PREFIX "/i18n" BASE "${T_OUTPUT_DIR}" FILES ${qm_files})
    endif()
endfunction()

function(snipvale_add_update_translations_target)
    if(NOT SNIPVALE_LUPDATE)
        return()
    endif()
    file(GLOB ts_files "${PROJECT_SOURCE_DIR}/resources/translations/snipvale_*.ts")
    set(commands "")
    foreach(ts IN LISTS ts_files)
        get_filename_component(base "${ts}" NAME_WE)
        set(extra "")
        if(base STREQUAL "snipvale_en")
            set(extra -pluralonly)
        endif()
        list(APPEND commands COMMAND ${SNIPVALE_LUPDATE} -silent -locations none -no-obsolete ${extra}
             "${PROJECT_SOURCE_DIR}/src" -ts "${ts}")
    endforeach()
    add_custom_target(update_translations ${commands} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" VERBATIM)
endfunction()
