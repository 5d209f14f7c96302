# The game's own code: one library over the subsystem folders.
tapline_library(tapline_game core chart match presentation menus modes progression services)
target_link_libraries(tapline_game PUBLIC tapline_engine tapline_platform)
# Charts are parsed with simdjson (chart/ChartTextReader.cpp only).
target_link_libraries(tapline_game PRIVATE simdjson::simdjson)
