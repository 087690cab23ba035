# The client's reader of the automation link: line splitting and message parsing.
zb_add_fuzzer(link_wire_fuzzer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/link_wire_fuzzer.cpp LIBS zb_wire)
