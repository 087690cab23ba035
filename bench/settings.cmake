zb_add_bench(settings_bench SOURCES settings_bench.cpp LIBS zb_settings)
