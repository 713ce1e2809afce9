# lumora_test(<name> SOURCES <files...> [LIBS <targets...>] [LABELS <labels...>])
# Builds a GoogleTest program and registers it with ctest; the toolchain's
# emulator runs it under Wine. One ctest entry per program: its cases are the
# GoogleTest cases inside, and a failing case fails the entry.
#
# A test that shows windows it needs to itself (focus, the real pointer and
# keys by xdotool, screen pixels, finding windows by class) declares
#   set_tests_properties(<name> PROPERTIES RESOURCE_GROUPS screens:1)
# rather than RUN_SERIAL: scripts/test.sh gives ctest a few "screen slots", each
# a virtual screen and a Wine prefix (registry, window list, wineserver) of its
# own, and the emulator (scripts/wine-run.sh) runs the test on the slot it got;
# the programs the test starts inherit it. Window tests so run side by side, and
# beside the tests that share the run's main screen and prefix. Every prefix
# has its own data drive (scripts/env.sh), so the guide's course data is never
# shared between prefixes. The tests that share the run's prefix and change the
# product's registration, Documents folder or data drive hold the RESOURCE_LOCK
# vesk_product_registration.
enable_testing()
function(lumora_test name)
  if(NOT LUMORA_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gmock gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  # Generous: a 2-core CI machine runs the window programs several times slower.
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# lumora_shares_working_folder(<tests...>)
# The lesson's records (menu_rect.ini, tip_rect.ini, the tip bubble's
# TipWindowShow.ini, ...) are files in the current folder, and test programs
# that do not work in a folder of their own all start in bin: those that write
# or read such records there must not run at the same time, or one deletes
# what the other just wrote. Call it in the folder that added the tests.
function(lumora_shares_working_folder)
  foreach(t ${ARGN})
    if(TEST ${t})
      set_property(TEST ${t} APPEND PROPERTY RESOURCE_LOCK lesson_records_in_bin)
    endif()
  endforeach()
endfunction()

# lumora_windows_unmanaged(<tests...>)
# Test programs whose windows Wine leaves unmanaged on the virtual screens,
# which have no window manager: a managed window waits two seconds for one
# when it goes. Only programs that do not need the window manager's part
# (activation, focus and maximising as it gives them) are listed; the test
# command writes the list into every Wine prefix (scripts/env.sh).
set(LUMORA_UNMANAGED_LIST ${CMAKE_BINARY_DIR}/wine_unmanaged_programs.txt)
file(WRITE ${LUMORA_UNMANAGED_LIST} "")
function(lumora_windows_unmanaged)
  foreach(t ${ARGN})
    if(TARGET ${t})
      file(APPEND ${LUMORA_UNMANAGED_LIST} "${t}\n")
    endif()
  endforeach()
endfunction()

# lumora_long_tests(<test> <seconds> [<test> <seconds> ...])
# Programs that take forty seconds or more: ctest starts the costliest first (a
# fresh tree has no times of its own yet), so the short programs run beside
# them instead of the long ones running last, one after the other, on a small
# machine; the suite then ends with programs of seconds on every slot. The
# seconds are rough figures of a full run on two cores; only their order
# matters. Call it in the folder that added the tests.
function(lumora_long_tests)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args test seconds)
    if(TEST ${test})
      set_tests_properties(${test} PROPERTIES COST ${seconds})
    endif()
  endwhile()
endfunction()

# lumora_desktop_twin(<twin> PROGRAM <exe> [ARGS <args...>] [ENVIRONMENT <vars...>]
#                     [FIXTURES <fixtures...>] [LOCK <name> OF <test>])
# Runs a test program again inside Wine's own desktop with its shell and task
# bar (scripts/program-on-screen.sh --desktop, then ARGS: screen options, and
# after "--" the program's own). Where the twin and the bare run <test> keep
# files in the program's one working folder, LOCK makes them take turns.
function(lumora_desktop_twin twin)
  cmake_parse_arguments(D "" "PROGRAM;LOCK;OF" "ARGS;ENVIRONMENT;FIXTURES" ${ARGN})
  add_test(NAME ${twin}
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/program-on-screen.sh ${D_PROGRAM} --desktop ${D_ARGS})
  set(environment ${D_ENVIRONMENT} "LUMORA_LESSON_BUILD=${CMAKE_BINARY_DIR}")
  set_tests_properties(${twin} PROPERTIES TIMEOUT 300 RESOURCE_GROUPS screens:1 ENVIRONMENT "${environment}")
  if(D_FIXTURES)
    set_tests_properties(${twin} PROPERTIES FIXTURES_REQUIRED "${D_FIXTURES}")
  endif()
  if(D_LOCK)
    set_tests_properties(${D_OF} ${twin} PROPERTIES RESOURCE_LOCK ${D_LOCK})
  endif()
endfunction()
