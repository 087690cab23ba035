zb_add_fuzzer(config_format_text_fuzzer SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_format_text_fuzzer.cpp
  LIBS zb_config_tables)
