# Display window: writing a line and the start-up sequence, offscreen.
zb_add_bench(display_bench SOURCES display_bench.cpp offscreen_main.cpp LIBS zb_display Qt6::Widgets)
