# Plot scales, axes and glyph labels, shared by every plotting program.
# Included once from whichever folder needs the target first.
include_guard(GLOBAL)
add_library(velkor_plot STATIC
  ${CMAKE_CURRENT_LIST_DIR}/plot_scales.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_axes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_glyphs.cpp)
target_include_directories(velkor_plot PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(velkor_plot PUBLIC velkor_platform)
