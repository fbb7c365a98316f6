# The text-to-HTML core and the colour list, shared by the editor and Plaintag.
target_sources(corvane_common PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TextToHtml.h ${CMAKE_CURRENT_LIST_DIR}/TextToHtml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextToHtmlFiles.h ${CMAKE_CURRENT_LIST_DIR}/TextToHtmlFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StandardColors.h ${CMAKE_CURRENT_LIST_DIR}/StandardColors.cpp
)
