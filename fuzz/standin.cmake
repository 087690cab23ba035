# The stand-in's readers of outside input: request lines, formulas and filters, event files.
zb_add_fuzzer(standin_request_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/standin_request_fuzzer.cpp LIBS zb_standin)
zb_add_fuzzer(standin_expression_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/standin_expression_fuzzer.cpp LIBS zb_standin)
zb_add_fuzzer(standin_eventfile_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/standin_eventfile_fuzzer.cpp LIBS zb_standin)
