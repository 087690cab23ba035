# Reading huge settings files: the display's start-up reads and the configuration tool's load.
# zb_bad_settings_files comes from tests/reliability: this benchmark needs the test build.
zb_add_bench(reliability_bench SOURCES reliability_bench.cpp offscreen_main.cpp LIBS zb_bad_settings_files zb_config)
