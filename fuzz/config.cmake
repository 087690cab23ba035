zb_add_fuzzer(config_format_text_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/config_format_text_fuzz.cpp
  LIBS zb_config_tables)
