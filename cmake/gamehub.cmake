# Build helpers shared by every module.
#
# A module is a folder with its own CMakeLists.txt (engine/core, hub/widgets, games/board/reversi, ...).
# Modules are found by walking the layer folders, so adding one never touches a shared file.

# -Wrestrict: GCC 12 reports false positives inside std::string (GCC bug 105329)
set(GH_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers -Wno-restrict)
if(GH_WERROR)
  list(APPEND GH_WARNINGS -Werror)
endif()
# GCC 12 loses the system-header mark of what comes from a precompiled header, so its false
# reports on buffer sizes inside std::string's inlined code (as with -Wrestrict above) would show
# in our files
set(GH_PCH_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
# The runtime's and the hub's headers that most game scenes and tests include, for their
# precompiled headers (hub/widgets, tests/support)
set(GH_PCH_HEADERS <algorithm> <cmath> <functional> <memory> <string> <vector>)
foreach(h engine/core/GameObject.h engine/core/Transform.h engine/core/Scene.h engine/core/Time.h engine/core/Log.h
          engine/physics2d/Physics2D.h engine/render/Camera.h engine/render/Renderer.h engine/ui/Graphic.h
          engine/ui/Widgets.h hub/game/GameManager.h hub/widgets/WidgetTemplates.h)
  list(APPEND GH_PCH_HEADERS ${CMAKE_SOURCE_DIR}/${h})
endforeach()
# The standard and core headers nearly every runtime file includes, precompiled once in engine/core
# for every library that has no header of its own (gh_library): a quarter of a small file's
# compile went to parsing them
set(GH_RUNTIME_PCH_HEADERS <algorithm> <cmath> <functional> <map> <memory> <optional> <string> <unordered_map>
    <vector>)
foreach(h engine/core/GameObject.h engine/core/Transform.h engine/core/Scene.h engine/core/Log.h)
  list(APPEND GH_RUNTIME_PCH_HEADERS ${CMAKE_SOURCE_DIR}/${h})
endforeach()
# Test bodies are built for a quick build, the runtime they test as it ships: they keep line tables
# only (a backtrace still names file and line), as full debug info made up a third of their compile
# time, and -O1 takes about 30 % off -O2. The sanitizer tree builds everything at -Og (a test that
# scans pictures in its body runs as quick as at -O1; at -O0, twice as slow)
set(GH_TEST_BODY_FLAGS $<$<CONFIG:RelWithDebInfo,Debug>:-g1> $<$<CONFIG:RelWithDebInfo>:-O1>)
# In the sanitizer tree the test bodies keep AddressSanitizer and leave UndefinedBehaviorSanitizer
# to the code under test: its checks of a test's own scripts were a fifth of their compile time
if(GH_SANITIZE)
  list(APPEND GH_TEST_BODY_FLAGS -fno-sanitize=undefined)
endif()
# The runtime and the games keep line tables only too, unless asked for more (GH_FULL_DEBUG_INFO):
# full debug info was a quarter to a third of their compile time, and a backtrace needs only lines
set(GH_LIBRARY_FLAGS)
if(NOT GH_FULL_DEBUG_INFO)
  set(GH_LIBRARY_FLAGS $<$<CONFIG:RelWithDebInfo,Debug>:-g1>)
endif()

# Target name from a folder: engine/core -> engine_core.
function(gh_target_name out dir)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
  string(REPLACE "/" "_" name "${rel}")
  string(REPLACE "-" "_" name "${name}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# Recursively add every folder below `layer` that has a CMakeLists.txt, outermost first.
function(gh_add_modules layer)
  set(root ${CMAKE_SOURCE_DIR}/${layer})
  if(NOT EXISTS ${root})
    return()
  endif()
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt ${root}/CMakeLists.txt)
  list(SORT lists)
  # engine/core comes first: the other libraries reuse its precompiled header, which needs the
  # target made
  if("engine/core/CMakeLists.txt" IN_LIST lists)
    list(REMOVE_ITEM lists engine/core/CMakeLists.txt)
    list(PREPEND lists engine/core/CMakeLists.txt)
  endif()
  foreach(l ${lists})
    get_filename_component(d ${l} DIRECTORY)
    # the runtime core, input and platform are always built: the test driver needs them
    if(d MATCHES "${GH_MODULES}" OR d MATCHES "^engine/(core|input|platform|sdk)$")
      add_subdirectory(${CMAKE_SOURCE_DIR}/${d} ${CMAKE_BINARY_DIR}/${d})
    endif()
  endforeach()
endfunction()

# gh_name_and_sources(name_out srcs_out pattern [NAME name] [SOURCES ...])
# The target name (NAME, else from the current folder) and sources (SOURCES, else the files of
# the current folder matching `pattern`, not recursive) for gh_library and gh_test.
function(gh_name_and_sources name_out srcs_out pattern)
  cmake_parse_arguments(S "" "NAME" "SOURCES" ${ARGN})
  gh_target_name(name ${CMAKE_CURRENT_SOURCE_DIR})
  if(S_NAME)
    set(name ${S_NAME})
  endif()
  if(S_SOURCES)
    set(srcs ${S_SOURCES})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  endif()
  set(${name_out} ${name} PARENT_SCOPE)
  set(${srcs_out} ${srcs} PARENT_SCOPE)
endfunction()

# gh_library(DEPS a b ... [SOURCES ...] [PKG ...])
# A static library named after the folder, from every .cpp in it (not recursive).
# DEPS: other gh targets or imported targets, linked PUBLIC.
function(gh_library)
  cmake_parse_arguments(A "" "NAME" "DEPS;SOURCES;PRIVATE_DEPS" ${ARGN})
  gh_name_and_sources(name srcs "*.cpp" NAME ${A_NAME} SOURCES ${A_SOURCES})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${GH_WARNINGS} ${GH_LIBRARY_FLAGS})
    target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
    # most of a game scene's compile time goes to the runtime's and the hub's headers: every game
    # module on the hub's widgets reuses the one precompiled header hub/widgets builds of them
    # a precompiled header serves only files that see the same macros: SDL's flags define
    # _REENTRANT (an old glibc alias that changes nothing under g++) for the libraries that link
    # SDL, so every library gets it, whichever header it reuses
    target_compile_definitions(${name} PRIVATE _REENTRANT)
    if(name MATCHES "^games_" AND "hub_widgets" IN_LIST A_DEPS)
      target_precompile_headers(${name} REUSE_FROM hub_widgets)
      target_compile_options(${name} PRIVATE ${GH_PCH_WARNINGS})
    else()
      if(name STREQUAL "engine_core")
        target_precompile_headers(${name} PRIVATE ${GH_RUNTIME_PCH_HEADERS})
      elseif(NOT name STREQUAL "hub_widgets")
        target_precompile_headers(${name} REUSE_FROM engine_core)
      endif()
      target_compile_options(${name} PRIVATE ${GH_PCH_WARNINGS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY GH_ALL_LIBRARIES ${name})
endfunction()

# gh_test(NAME name DEPS ... [SOURCES ...] [LABELS ...])
# One GoogleTest executable from every *_test.cpp in the folder (or SOURCES), registered with CTest.
function(gh_test)
  cmake_parse_arguments(A "" "NAME;TIMEOUT" "DEPS;SOURCES;LABELS" ${ARGN})
  gh_name_and_sources(name srcs "*_test.cpp" NAME ${A_NAME} SOURCES ${A_SOURCES})
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${GH_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock)
  if(TARGET tests_support)
    target_link_libraries(${name} PRIVATE tests_support)
    target_precompile_headers(${name} REUSE_FROM tests_support)
    target_compile_options(${name} PRIVATE ${GH_PCH_WARNINGS} ${GH_TEST_BODY_FLAGS})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  # the sanitizers make a test several times slower: give it room, keep a limit
  if(GH_SANITIZE)
    math(EXPR A_TIMEOUT "${A_TIMEOUT} * 3")
  endif()
  set(props TIMEOUT ${A_TIMEOUT} ENVIRONMENT "GAMEHUB_RESOURCES=${CMAKE_SOURCE_DIR}/resources")
  if(A_LABELS)
    list(APPEND props LABELS "${A_LABELS}")
  endif()
  # The online tests mostly wait, on the service and their peers, for up to minutes: a fresh tree
  # (no timings of an earlier run) starts them first, the longest-allowed modules first, so no slow
  # one is left running alone at the end, and scripts/test.sh gives them slots of their own
  # ("net") beside the others' ("cores")
  if("net" IN_LIST A_LABELS)
    list(APPEND props COST ${A_TIMEOUT} RESOURCE_GROUPS net:1)
  else()
    list(APPEND props RESOURCE_GROUPS cores:1)
  endif()
  # peer tests of two-process tests run only when their parent starts them (tests/support/Peer.h)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*.Peer_*" PROPERTIES ${props})
endfunction()
