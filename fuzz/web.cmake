# Request lines reach the browser view from any machine on the network.
zb_add_fuzzer(web_request_fuzzer SOURCES web_request_fuzzer.cpp LIBS zb_web)
