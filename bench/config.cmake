# Configuration tool: from an edit to the repainted preview, offscreen.
zb_add_bench(config_preview_bench SOURCES config_preview_bench.cpp offscreen_main.cpp LIBS zb_config Qt6::Widgets)
target_compile_definitions(config_preview_bench PRIVATE ZB_DEMO_LOGO="${CMAKE_SOURCE_DIR}/assets/demo/logo.png")
