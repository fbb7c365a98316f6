# The editor's text-to-HTML window.
add_library(corvane_convert_text STATIC
  ${CMAKE_CURRENT_LIST_DIR}/uTxtConvert.h ${CMAKE_CURRENT_LIST_DIR}/uTxtConvert.cpp
)
target_link_libraries(corvane_convert_text PUBLIC corvane_base corvane_widgets)
target_link_libraries(corvane_convert INTERFACE corvane_convert_text)
