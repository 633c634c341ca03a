# Helpers shared by the build files of the modules.

# The tests' own user folders, apart from build/xdg, where scripts/run-example.sh keeps the
# example's registry private to its user.
set(ZOVA_XDG ${CMAKE_BINARY_DIR}/tests-xdg)
set(ZOVA_TEST_ENV
    "XDG_DATA_HOME=${ZOVA_XDG}/data"
    "XDG_CONFIG_HOME=${ZOVA_XDG}/config"
    "HOME=${ZOVA_XDG}/home")
set_property(GLOBAL PROPERTY ZOVA_REGISTERED_LIBS "")
# Every test runs without a locale, whatever the environment CTest was started in, as on a
# console, in a container or after `su - user`: a test that needs one sets it itself, so
# that no test passes only where a locale happens to be set.
set(ZOVA_LOCALE_VARIABLES LANG LANGUAGE LC_ALL LC_ADDRESS LC_COLLATE LC_CTYPE
    LC_IDENTIFICATION LC_MEASUREMENT LC_MESSAGES LC_MONETARY LC_NAME LC_NUMERIC LC_PAPER
    LC_TELEPHONE LC_TIME)

# A deliverable: a shared library with hidden visibility that exports its four entry
# points, registered for the tests and installed.
function(zova_deliverable name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    PREFIX "")
  target_link_libraries(${name} PRIVATE zova_common zova_platform)
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  set_property(GLOBAL APPEND PROPERTY ZOVA_REGISTERED_LIBS ${name})
  zova_install_deliverable(${name})
endfunction()

# Takes the locale's variables away from every test of the current folder, the tests that
# its build file adds after this call included: once the folder is done, its tests' own
# changes of the environment follow the removal. Every helper below that makes a test calls
# it; zova_finish_tests checks that no folder holds a test without it.
function(zova_tests_without_locale)
  get_property(scheduled DIRECTORY PROPERTY ZOVA_WITHOUT_LOCALE)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY ZOVA_WITHOUT_LOCALE TRUE)
    cmake_language(DEFER CALL zova_remove_locale_of_folder_tests)
  endif()
endfunction()

function(zova_remove_locale_of_folder_tests)
  set(removal "")
  foreach(variable ${ZOVA_LOCALE_VARIABLES})
    list(APPEND removal "${variable}=unset:")
  endforeach()
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_property(own TEST ${test} PROPERTY ENVIRONMENT_MODIFICATION)
    set_property(TEST ${test} PROPERTY ENVIRONMENT_MODIFICATION ${removal} ${own})
  endforeach()
endfunction()

# Every helper below that makes a test does nothing when BUILD_TESTING is off; build files
# put what else belongs to the tests alone (test-only libraries, settings of a test
# executable) under if(BUILD_TESTING).

# A test-only library that is registered like a deliverable.
function(zova_register_for_tests name)
  set_property(GLOBAL APPEND PROPERTY ZOVA_REGISTERED_LIBS ${name})
endfunction()

# The GoogleTest executable of a module: every .cpp under DIR/tests.
function(zova_unit_tests name dir)
  if(NOT BUILD_TESTING)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  zova_googletest_test(${name} $<TARGET_FILE:${name}>)
  # The program's own test runs every case it has but those that need root.
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ZOVA_GTEST_RUNS_ALL_BUT=")
endfunction()

# The test NAME of a GoogleTest program: COMMAND... runs through cmake/run-unit-tests.sh,
# so that a run that skipped any case shows as skipped, never as passed (and a failing run
# as failed).
function(zova_googletest_test name)
  zova_tests_without_locale()
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-unit-tests.sh ${ARGN})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${ZOVA_TEST_ENV}"
    FIXTURES_REQUIRED zova_registry
    SKIP_RETURN_CODE 77)
endfunction()

# Cases of a unit-test executable that need root (they play a second user, or give what
# only root may give): each runs as a CTest test of its own, NAME.CASE, through
# cmake/run-unit-tests.sh as the executable's own test does, so that CTest reports it
# skipped where the case skips without root, and failed where the run fails, even after
# the case passed; the executable's own test leaves them out, and fails if it ran any fewer
# of the others. May be called more than once for an executable: its test leaves out all
# the cases named.
function(zova_root_test_cases name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY ZOVA_ROOT_CASES_${name} ${ARGN})
  get_property(all GLOBAL PROPERTY ZOVA_ROOT_CASES_${name})
  list(JOIN all ":" cases)
  get_property(env TEST ${name} PROPERTY ENVIRONMENT)
  list(FILTER env EXCLUDE REGEX "^(GTEST_FILTER|ZOVA_GTEST_RUNS_ALL_BUT)=")
  set_property(TEST ${name} PROPERTY ENVIRONMENT ${env} "GTEST_FILTER=-${cases}"
                                                 "ZOVA_GTEST_RUNS_ALL_BUT=${cases}")
  foreach(case ${ARGN})
    zova_googletest_test(${name}.${case} $<TARGET_FILE:${name}> --gtest_filter=${case})
  endforeach()
endfunction()

# End-to-end tests: every NAME.zova under DIR with its NAME.expected output.
function(zova_script_tests prefix dir)
  if(NOT BUILD_TESTING)
    return()
  endif()
  zova_tests_without_locale()
  file(GLOB scripts CONFIGURE_DEPENDS ${dir}/*.zova)
  foreach(script ${scripts})
    get_filename_component(stem ${script} NAME_WE)
    set(work ${CMAKE_BINARY_DIR}/script-runs/${prefix}.${stem})
    add_test(NAME ${prefix}.${stem}
      COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-script.sh $<TARGET_FILE:zova> ${script} ${work})
    # A script whose files bring a config folder runs with that folder as its
    # XDG_CONFIG_HOME and a home folder of its own, both in its work folder.
    set(env "${ZOVA_TEST_ENV}")
    if(IS_DIRECTORY ${dir}/${stem}.files/config)
      set(env "XDG_DATA_HOME=${ZOVA_XDG}/data" "XDG_CONFIG_HOME=${work}/config"
              "HOME=${work}/home")
    endif()
    set_tests_properties(${prefix}.${stem} PROPERTIES
      ENVIRONMENT "${env}"
      FIXTURES_REQUIRED zova_registry
      SKIP_RETURN_CODE 77)
  endforeach()
endfunction()

# A golden sweep: the table beside a control's tests, run by tests/sweep/WizardSweep.
function(zova_sweep_test name table)
  if(NOT BUILD_TESTING)
    return()
  endif()
  zova_googletest_test(${name} $<TARGET_FILE:WizardSweep> ${table})
endfunction()

# A class's member table, event interface and enumerations as `zova members` lists them,
# against the listing kept beside its tests.
function(zova_members_test name progId listing)
  if(NOT BUILD_TESTING)
    return()
  endif()
  zova_tests_without_locale()
  add_test(NAME ${name}
    COMMAND bash -c "\"$1\" members ${progId} | diff -u \"$2\" -" members
            $<TARGET_FILE:zova> ${listing})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${ZOVA_TEST_ENV}" FIXTURES_REQUIRED zova_registry)
endfunction()

# Registers every deliverable in the tests' own class registry before any test runs.
function(zova_finish_tests)
  if(NOT BUILD_TESTING)
    return()
  endif()
  zova_tests_without_locale()
  cmake_language(DEFER CALL zova_check_every_folder_without_locale ${CMAKE_SOURCE_DIR})
  get_property(libs GLOBAL PROPERTY ZOVA_REGISTERED_LIBS)
  set(files "")
  foreach(lib ${libs})
    list(APPEND files $<TARGET_FILE:${lib}>)
  endforeach()
  # The tests' second user reads this registry too: its folders are made before register
  # (which would make the ones it lacks open to their owner alone), and each is given the
  # mode the second user needs, whatever an earlier run left.
  set(folders ${ZOVA_XDG} ${ZOVA_XDG}/data ${ZOVA_XDG}/data/zova ${ZOVA_XDG}/data/zova/classes)
  add_test(NAME register-deliverables
    COMMAND sh -c "mkdir -p \"$4\" && chmod 755 \"$1\" \"$2\" \"$3\" \"$4\" && shift 4 && exec \"$@\""
            register-deliverables ${folders}
            ${CMAKE_COMMAND} -E env ${ZOVA_TEST_ENV} $<TARGET_FILE:zova> register ${files})
  set_tests_properties(register-deliverables PROPERTIES FIXTURES_SETUP zova_registry
                       FIXTURES_REQUIRED example_registry)
  # The example's registry (scripts/run-example.sh) registered before the tests' own, as the
  # README's first command leaves it: the tests' registry stays readable to their second
  # user, and the example's stays private to its user.
  add_test(NAME example-registry-first
    COMMAND ${CMAKE_SOURCE_DIR}/tests/example-registry-first.sh $<TARGET_FILE:zova>
            ${CMAKE_BINARY_DIR}/xdg)
  set_tests_properties(example-registry-first PROPERTIES FIXTURES_SETUP example_registry)
  add_test(NAME example-registry-stays-private
    COMMAND ${CMAKE_SOURCE_DIR}/tests/example-registry-first.sh $<TARGET_FILE:zova>
            ${CMAKE_BINARY_DIR}/xdg check)
  set_tests_properties(example-registry-stays-private PROPERTIES FIXTURES_REQUIRED zova_registry)
endfunction()

# Stops the configuration at a folder whose tests would run with the caller's locale: its
# build file adds tests without any helper above, and must call zova_tests_without_locale.
function(zova_check_every_folder_without_locale folder)
  get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
  get_property(scheduled DIRECTORY ${folder} PROPERTY ZOVA_WITHOUT_LOCALE)
  if(tests AND NOT scheduled)
    message(FATAL_ERROR "${folder} adds tests (${tests}) that would run with the caller's "
                        "locale: its build file must call zova_tests_without_locale()")
  endif()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    zova_check_every_folder_without_locale(${subfolder})
  endforeach()
endfunction()
