# Shared compile options: warnings, Qt hygiene and the optional sanitizers.
add_library(thermal_options INTERFACE)
target_compile_options(thermal_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(THERMAL_WERROR)
    target_compile_options(thermal_options INTERFACE -Werror)
endif()
# No target, tests and benchmarks included, turns an 8-bit string into a QString unasked: every
# literal says its encoding.
# _REENTRANT comes with SDL2's flags and changes nothing in glibc; every target defines it, so that
# one precompiled header fits targets with and without SDL2.
target_compile_definitions(thermal_options INTERFACE
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    _REENTRANT)
if(THERMAL_SANITIZE)
    target_compile_options(thermal_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(thermal_options INTERFACE -fsanitize=address,undefined)
endif()
if(THERMAL_TSAN)
    target_compile_options(thermal_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(thermal_options INTERFACE -fsanitize=thread)
endif()
# The test builds check the standard library's container bounds and preconditions too. Qt's strict
# iterators stay off: the QCustomPlot library is built without them, and a copy of its container
# templates made with them (they return QVector iterators) would replace the library's own at run time.
if(THERMAL_SANITIZE OR THERMAL_TSAN)
    target_compile_definitions(thermal_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
# libFuzzer's coverage in everything the fuzz targets link; the targets themselves add its driver.
# clang's pedantic warnings name every qCDebug(category) (a variadic macro given no variadic argument).
if(THERMAL_FUZZ)
    target_compile_options(thermal_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
        -Wno-gnu-zero-variadic-macro-arguments)
    target_link_options(thermal_options INTERFACE -fsanitize=address,undefined)
endif()
# The many sanitizer-sized test links take a fraction of the time with lld, or else gold, than with
# the default BFD linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld THERMAL_LINKER_LLD)
if(THERMAL_LINKER_LLD)
    target_link_options(thermal_options INTERFACE -fuse-ld=lld)
else()
    check_linker_flag(CXX -fuse-ld=gold THERMAL_LINKER_GOLD)
    if(THERMAL_LINKER_GOLD)
        target_link_options(thermal_options INTERFACE -fuse-ld=gold)
    endif()
endif()
# Test folders whose tests also run under ThreadSanitizer (the tsan_tests target, label "tsan"): those
# whose code runs workers, players or pool tasks, or hands frames between threads (the frame pool);
# the measurement panels run none.
set(THERMAL_TSAN_TEST_DIRS measurecore media media_ui analysis realtime)
target_include_directories(thermal_options INTERFACE "${PROJECT_SOURCE_DIR}/src")

# Precompiled Qt headers (cmake/ThermalQtPch.h). A precompiled header serves only compilations with
# the flags and definitions it was made with (-Winvalid-pch makes a mismatch an error); the Qt headers
# in it test no module definition, so one fits targets whatever other modules they link. The libraries
# share one per Qt level (QtCore; with QtGui; with QtWidgets), each made with thermal_options and the
# include paths of its level, so that a library precompiles only the modules on its own path. The
# tests and benchmarks share the one of thermal_test_pch, made with thermal_options and QtCore, which
# they all link, and the include paths of QtGui, QtWidgets and QtTest.
option(THERMAL_PCH "Precompile the common Qt headers" ON)
# Compile options of the tests' and benchmarks' own sources alone, after the tree's (scripts/test gives
# -Og: a test's own code runs little, while the program's code it calls keeps the tree's optimisation).
# The shared precompiled header is made with them, as it must match.
set(THERMAL_TEST_COMPILE_OPTIONS "" CACHE STRING "Compile options of the test and benchmark sources")
set(THERMAL_PCH_HEADER "${PROJECT_SOURCE_DIR}/cmake/ThermalQtPch.h")
set(THERMAL_QT_LEVELS Core Gui Widgets)

# thermal_pch_target(<name> <modules> [options ...]): an object library that only makes the header.
function(thermal_pch_target name modules)
    set(source "${CMAKE_BINARY_DIR}/${name}.cpp")
    if(NOT EXISTS "${source}")
        file(WRITE "${source}" "// Compiles a precompiled header that other targets reuse.\n")
    endif()
    add_library(${name} OBJECT "${source}")
    target_link_libraries(${name} PRIVATE thermal_options Qt5::Core)
    target_compile_options(${name} PRIVATE ${ARGN})
    foreach(module IN LISTS modules)
        target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt5::${module},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    target_precompile_headers(${name} PRIVATE "${THERMAL_PCH_HEADER}")
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
endfunction()

if(THERMAL_PCH)
    thermal_pch_target(thermal_test_pch "Gui;Widgets;Test" ${THERMAL_TEST_COMPILE_OPTIONS})
    set(modules)
    foreach(level IN LISTS THERMAL_QT_LEVELS)
        list(APPEND modules ${level})
        thermal_pch_target(thermal_pch_${level} "${modules}")
    endforeach()
endif()

# thermal_qt_level(<target> <variable>): the index in THERMAL_QT_LEVELS of the highest of those Qt
# modules whose headers the target's users see (its interface links, leaving out link-only ones); -1
# without Qt.
function(thermal_qt_level target variable)
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
        set(target ${aliased})
    endif()
    string(REGEX REPLACE "^Qt5::" "" module "${target}")
    list(FIND THERMAL_QT_LEVELS "${module}" own)
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    thermal_links_qt_level(linked ${links})
    if(own GREATER linked)
        set(linked ${own})
    endif()
    set(${variable} ${linked} PARENT_SCOPE)
endfunction()

# thermal_links_qt_level(<variable> [links ...]): the highest thermal_qt_level of the links that are
# targets; -1 when none has Qt.
function(thermal_links_qt_level variable)
    set(level -1)
    foreach(link IN LISTS ARGN)
        if(TARGET "${link}")
            thermal_qt_level(${link} linked)
            if(linked GREATER level)
                set(level ${linked})
            endif()
        endif()
    endforeach()
    set(${variable} ${level} PARENT_SCOPE)
endfunction()

# A test or benchmark executable takes the shared precompiled header, and QtCore with it (for the few
# that use no Qt: the definitions and -fPIC the header was made with). Its moc file list is left
# without: a test includes its own moc output, so the list is mostly empty and would only load it.
function(thermal_use_test_pch target)
    if(THERMAL_PCH)
        target_link_libraries(${target} PRIVATE Qt5::Core)
        target_precompile_headers(${target} REUSE_FROM thermal_test_pch)
        set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# thermal_library(<name> SOURCES ... [LIBS ...] [PRIVATE_LIBS ...])
# One static library per src/ folder, named thermal_<name> with the alias thermal::<name>. SOURCES
# names every .cpp/.h/.ui/.qrc of the folder (scripts/check-structure finds one left out). LIBS are
# linked PUBLIC: a header of the folder includes theirs. PRIVATE_LIBS only its sources use; a static
# library still passes them on to what links it, as link-only dependencies.
function(thermal_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "thermal_library(${name}): no SOURCES given")
    endif()
    add_library(thermal_${name} STATIC ${ARG_SOURCES})
    add_library(thermal::${name} ALIAS thermal_${name})
    set_target_properties(thermal_${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_libraries(thermal_${name} PUBLIC thermal_options ${ARG_LIBS})
    target_link_libraries(thermal_${name} PRIVATE ${ARG_PRIVATE_LIBS})
    if(THERMAL_PCH)
        # The level of every library the sources see, private ones included; a library without Qt
        # takes none (the headers are made with QtCore's definitions).
        thermal_links_qt_level(level ${ARG_LIBS} ${ARG_PRIVATE_LIBS})
        if(level GREATER_EQUAL 0)
            list(GET THERMAL_QT_LEVELS ${level} module)
            target_precompile_headers(thermal_${name} REUSE_FROM thermal_pch_${module})
        endif()
    endif()
endfunction()

# The sanitizers' options of every test; a test may append to them (ASAN_OPTIONS=${THERMAL_ASAN_OPTIONS}:…).
set(THERMAL_ASAN_OPTIONS "detect_leaks=1:abort_on_error=0:detect_odr_violation=0")
# A frame handed to a worker by a queued signal looks unordered to ThreadSanitizer on every word (the
# event queue's locks are out of its sight), and each such access is matched against the suppressions.
# Remembering every matched address to skip it later costs a scan of all of them per access, which made
# the streaming tests run minutes; a repeated report of one address is harmless where the first one
# halts the test.
set(THERMAL_TSAN_OPTIONS
    "halt_on_error=1:second_deadlock_stack=1:suppress_equal_addresses=0:suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
set(THERMAL_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "SDL_AUDIODRIVER=dummy"
    "TZ=UTC"
    "LANG=C.UTF-8"
    "ASAN_OPTIONS=${THERMAL_ASAN_OPTIONS}"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "TSAN_OPTIONS=${THERMAL_TSAN_OPTIONS}"
    "THERMAL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    # No test reaches the machine's system bus; the tests of suspend notices start a bus of their own.
    "DBUS_SYSTEM_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/test-tmp/no-system-bus")

# thermal_add_test(<name> [XVFB [SCREEN WxHxD]] [TIMEOUT s] [PARTS "f ..." ...] SOURCES ... LIBS ...): one QtTest
# executable registered in CTest.
# XVFB runs it on a private X server (xvfb-run -a, 24-bit screen, 1280x1024 unless SCREEN says otherwise)
# with the xcb platform in place of the offscreen one, for tests that need a real window system and an
# OpenGL context (Mesa).
# PARTS splits a long executable into CTest tests that run side by side: <name>.<f> runs the functions of
# one part (named by its first), <name>.rest every other function. Each part has a home folder of its
# own, so that the parts' settings and data folders (QStandardPaths' test mode) stay apart. TIMEOUT is
# per part. thermal_test_names gives the CTest names for setting further properties.
function(thermal_add_test name)
    cmake_parse_arguments(ARG "XVFB" "TIMEOUT;SCREEN" "SOURCES;LIBS;PARTS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE thermal_options Qt5::Test ${ARG_LIBS})
    target_compile_options(${name} PRIVATE ${THERMAL_TEST_COMPILE_OPTIONS})
    thermal_use_test_pch(${name})
    set(env ${THERMAL_TEST_ENV})
    set(launcher)
    if(ARG_XVFB)
        find_program(XVFB_RUN_EXECUTABLE xvfb-run REQUIRED)
        list(TRANSFORM env REPLACE "^QT_QPA_PLATFORM=.*$" "QT_QPA_PLATFORM=xcb")
        if(THERMAL_SANITIZE)
            # Mesa's driver stays loaded until the leak check, so that its own leaks are told by its
            # name (the toolkit unloads it when the display closes). Unwinding every allocation in
            # full instead was slow past the time limits under llvmpipe's shader compiler, and could
            # wait for good on the unwind tables it registers.
            find_file(THERMAL_MESA_DRIVER swrast_dri.so PATHS /usr/lib/x86_64-linux-gnu/dri REQUIRED)
            list(TRANSFORM env REPLACE "^ASAN_OPTIONS=(.*)$" "ASAN_OPTIONS=\\1:verify_asan_link_order=0")
            list(APPEND env "LD_PRELOAD=${THERMAL_MESA_DRIVER}")
        endif()
        if(NOT ARG_SCREEN)
            set(ARG_SCREEN 1280x1024x24)
        endif()
        set(launcher ${XVFB_RUN_EXECUTABLE} -a -s "-screen 0 ${ARG_SCREEN}")
    endif()

    if(ARG_PARTS)
        find_program(PYTHON3_EXECUTABLE python3 REQUIRED)
        set(runner ${PYTHON3_EXECUTABLE} "${PROJECT_SOURCE_DIR}/tests/support/run-test-functions")
        set(tests)
        set(named)
        foreach(part IN LISTS ARG_PARTS)
            separate_arguments(functions UNIX_COMMAND "${part}")
            list(GET functions 0 first)
            add_test(NAME ${name}.${first} COMMAND ${launcher} ${runner} --only ${functions} -- $<TARGET_FILE:${name}>)
            list(APPEND tests ${name}.${first})
            list(APPEND named ${functions})
        endforeach()
        add_test(NAME ${name}.rest COMMAND ${launcher} ${runner} --except ${named} -- $<TARGET_FILE:${name}>)
        list(APPEND tests ${name}.rest)
    else()
        add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}>)
        set(tests ${name})
    endif()
    set_property(TARGET ${name} PROPERTY THERMAL_TESTS ${tests})

    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(properties TIMEOUT ${ARG_TIMEOUT})
    if(name IN_LIST THERMAL_LONG_TESTS)
        list(APPEND properties COST 1000)
    endif()
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    if(folder IN_LIST THERMAL_TSAN_TEST_DIRS)
        set_property(GLOBAL APPEND PROPERTY THERMAL_TSAN_TEST_TARGETS ${name})
        list(APPEND properties LABELS tsan)
    endif()
    # Every test's temporary folder lies under a long path with dots, so that code assuming a short
    # or dot-free path (a Unix socket name, a rule on dots) fails here, not on a user's machine.
    set(tmp_root "${CMAKE_BINARY_DIR}/test-tmp/long.path.")
    string(LENGTH "${tmp_root}" tmp_root_length)
    if(tmp_root_length LESS 100)
        math(EXPR padding "100 - ${tmp_root_length}")
        string(REPEAT "x" ${padding} tmp_padding)
        string(APPEND tmp_root "${tmp_padding}")
    endif()
    foreach(test IN LISTS tests)
        # A temporary folder of its own: the program clears leftovers from its temporary folder at
        # start, which must not reach the files of a test running beside it.
        set(test_tmp "${tmp_root}/${test}")
        file(MAKE_DIRECTORY "${test_tmp}")
        set(test_env ${env} "TMPDIR=${test_tmp}")
        if(ARG_PARTS)
            file(MAKE_DIRECTORY "${test_tmp}/home")
            list(APPEND test_env "HOME=${test_tmp}/home")
        endif()
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${test_env}" ${properties})
    endforeach()
endfunction()

# thermal_test_names(<target> <variable>): the CTest names of a test executable, one per part.
function(thermal_test_names target variable)
    get_property(tests TARGET ${target} PROPERTY THERMAL_TESTS)
    set(${variable} ${tests} PARENT_SCOPE)
endfunction()

# thermal_add_tests(LIBS ...): every tst_*.cpp of the folder becomes one test linking LIBS.
# A test that needs more than the folder's libraries is declared with thermal_add_test instead
# and listed in EXCLUDE.
function(thermal_add_tests)
    cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    foreach(src IN LISTS tests)
        get_filename_component(name "${src}" NAME_WE)
        if(name IN_LIST ARG_EXCLUDE)
            continue()
        endif()
        thermal_add_test(${name} SOURCES "${src}" LIBS ${ARG_LIBS})
    endforeach()
endfunction()

# thermal_add_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark executable; built, never run by CTest.
function(thermal_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT TARGET benchmark::benchmark)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE thermal_options benchmark::benchmark ${ARG_LIBS})
    target_compile_options(${name} PRIVATE ${THERMAL_TEST_COMPILE_OPTIONS})
    thermal_use_test_pch(${name})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/bench")
endfunction()
