# The automation link against the real stand-in: one call's round trip and trigger throughput.
zb_add_bench(link_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/link_bench.cpp LIBS zb_link)
add_dependencies(link_bench chronovis-sim)
target_compile_definitions(link_bench PRIVATE ZB_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
