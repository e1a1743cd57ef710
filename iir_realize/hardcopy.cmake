# Graphics hard copy (dot-matrix bit image and LaserJet raster), shared by
# every program that prints a plot. Included once from whichever folder
# needs the target first.
include_guard(GLOBAL)
add_library(velkor_hardcopy STATIC ${CMAKE_CURRENT_LIST_DIR}/hardcopy.cpp)
target_include_directories(velkor_hardcopy PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velkor_hardcopy PUBLIC velkor_platform)
