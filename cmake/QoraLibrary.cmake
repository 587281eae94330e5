# qora_library(NAME DIR [DEPS ...]): one library per source folder. Sources are
# globbed so adding a file needs no build edit; a folder without sources yet
# becomes an interface library so its dependants still link.
function(qora_library name)
  cmake_parse_arguments(Q "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${Q_DEPS} PRIVATE ${Q_PRIVATE_DEPS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${Q_DEPS})
  endif()
endfunction()

# qora_use_xcb(NAME PUBLIC|PRIVATE): links libxcb into NAME and defines
# QORA_HAVE_XCB with the given scope where pkg-config finds it; without it
# NAME builds as well, leaving to Qt what it would have read from the X server.
function(qora_use_xcb name scope)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(QORA_XCB QUIET IMPORTED_TARGET GLOBAL xcb)
  endif()
  if(QORA_XCB_FOUND)
    target_link_libraries(${name} PRIVATE PkgConfig::QORA_XCB)
    target_compile_definitions(${name} ${scope} QORA_HAVE_XCB)
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # On X11 the dialogs then keep their minimise and maximise buttons: say
    # so once, and fail where every tool is required.
    set(text "libxcb not found by pkg-config (package libxcb1-dev): dialogs will keep "
             "their minimise and maximise buttons under an X11 window manager, and the "
             "window-manager test is not built")
    string(CONCAT text ${text})
    if(QORA_REQUIRE_TOOLS)
      message(FATAL_ERROR "${text}")
    endif()
    get_property(told GLOBAL PROPERTY QORA_XCB_MISSING_TOLD)
    if(NOT told)
      message(WARNING "${text}")
      set_property(GLOBAL PROPERTY QORA_XCB_MISSING_TOLD TRUE)
    endif()
  endif()
endfunction()

# qora_test(NAME SOURCES... [LIBS ...] [LABELS ...]): a GoogleTest executable.
function(qora_test name)
  cmake_parse_arguments(Q "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE ${Q_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  include(GoogleTest)
  if(NOT Q_LABELS)
    set(Q_LABELS misc)
  endif()
  # The file-reader tests also run under the sanitizers; this target builds
  # just them.
  if("readers" IN_LIST Q_LABELS)
    add_dependencies(reader_tests ${name})
  endif()
  # Where every tool is required, a check whose tool is missing fails
  # instead of skipping (tests/layers/dxf_test_util.h).
  if(QORA_REQUIRE_TOOLS)
    target_compile_definitions(${name} PRIVATE QORA_REQUIRE_TOOLS)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${Q_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
