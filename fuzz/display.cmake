# Trigger texts come from the timing application: the splitter must take anything.
zb_add_fuzzer(display_trigger_fuzzer SOURCES display_trigger_fuzzer.cpp LIBS zb_display_core)

# The display's readers of column formats, heading format and info-window formats.
zb_add_fuzzer(display_formats_fuzzer SOURCES display_formats_fuzzer.cpp LIBS zb_display_core)
