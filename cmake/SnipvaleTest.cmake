# add_snipvale_test(name SOURCES a.cpp ... [LIBS lib ...] [LABELS label ...] [X11] [DBUS])
# One QtTest executable, registered with CTest. Tests run offscreen with a HOME of their own (the test main
# in tests/support sets that up); X11 tests run under tests/support/with-x11, which starts Xvfb and openbox;
# DBUS tests get a private session bus of their own.
function(add_snipvale_test name)
    cmake_parse_arguments(T "X11;DBUS" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name} PRIVATE snipvale_core Qt6::Test ${T_LIBS})
    set(env "QT_QPA_PLATFORM=offscreen"
            "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
            "SNIPVALE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(T_X11)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with-x11 $<TARGET_FILE:${name}>)
        list(APPEND T_LABELS x11)
        list(FILTER env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
        list(APPEND env "QT_QPA_PLATFORM=xcb")
    elseif(T_DBUS)
        add_test(NAME ${name} COMMAND dbus-run-session -- $<TARGET_FILE:${name}>)
        list(APPEND T_LABELS dbus)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()
