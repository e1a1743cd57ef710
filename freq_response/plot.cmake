# Plot scales, axes and glyph labels, shared by every plotting program, as
# the target velkor_plot. Where the folder's own library compiles every
# source of the folder, velkor_plot is that library; otherwise it is a
# library of the plot sources alone. Included from whichever folder needs
# the target first.
include_guard(GLOBAL)
if(TARGET velkor_freq_response)
  add_library(velkor_plot INTERFACE)
  target_link_libraries(velkor_plot INTERFACE velkor_freq_response)
else()
  add_library(velkor_plot STATIC
    ${CMAKE_CURRENT_LIST_DIR}/plot_scales.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_axes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plot_glyphs.cpp)
  target_include_directories(velkor_plot PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(velkor_plot PUBLIC velkor_platform)
endif()
