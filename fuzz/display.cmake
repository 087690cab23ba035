# Trigger texts come from the timing application: the splitter must take anything.
zb_add_fuzzer(display_trigger_fuzzer SOURCES display_trigger_fuzzer.cpp ${CMAKE_SOURCE_DIR}/src/display/TriggerText.cpp
  LIBS Qt6::Core)
target_include_directories(display_trigger_fuzzer PRIVATE ${CMAKE_SOURCE_DIR}/src/display)

# The display's readers of column formats, heading format and info-window formats.
zb_add_fuzzer(display_formats_fuzzer SOURCES display_formats_fuzzer.cpp LIBS zb_display)
