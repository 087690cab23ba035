# Display window: writing a line and the start-up sequence, offscreen.
zb_add_bench(display_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/display_bench.cpp LIBS zb_display Qt6::Widgets)
