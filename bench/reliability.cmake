# Reading huge settings files: the display's start-up reads and the configuration tool's load.
if(TARGET zb_bad_settings_files AND TARGET zb_config)
  zb_add_bench(reliability_bench SOURCES reliability_bench.cpp offscreen_main.cpp LIBS zb_bad_settings_files zb_config)
endif()
