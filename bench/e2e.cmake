# From the stand-in's trigger event to the painted line, with the real display window offscreen.
zb_add_bench(e2e_trigger_bench SOURCES e2e_trigger_bench.cpp ${CMAKE_SOURCE_DIR}/tests/display/PanelsStandIn.cpp
  WebLoad.cpp WebLoad.h LIBS zb_display zb_web_test_support)
target_include_directories(e2e_trigger_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/display ${CMAKE_SOURCE_DIR}/tests/web)
target_compile_definitions(e2e_trigger_bench PRIVATE ZB_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(e2e_trigger_bench chronovis-sim web_viewers)
