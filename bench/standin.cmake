# How many detections per second the stand-in can turn into trigger events.
zb_add_bench(standin_detection_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/standin_detection_bench.cpp LIBS zb_standin)
