# RTF to HTML: the reader, its document and the HTML writer need Qt Core only,
# so the fuzzer and the benchmark link them without widgets.
add_library(corvane_rtfcore STATIC
  ${CMAKE_CURRENT_LIST_DIR}/RtfDocument.h
  ${CMAKE_CURRENT_LIST_DIR}/RtfCodePage.h ${CMAKE_CURRENT_LIST_DIR}/RtfCodePage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RtfKeywords.h ${CMAKE_CURRENT_LIST_DIR}/RtfKeywords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RtfReader.h ${CMAKE_CURRENT_LIST_DIR}/RtfReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RichEditToHtml.h ${CMAKE_CURRENT_LIST_DIR}/RichEditToHtml.cpp
)
target_link_libraries(corvane_rtfcore PUBLIC corvane_common Qt6::Core)

# The window.
add_library(corvane_convert_rtf STATIC
  ${CMAKE_CURRENT_LIST_DIR}/uRTFConv.h ${CMAKE_CURRENT_LIST_DIR}/uRTFConv.cpp
)
target_link_libraries(corvane_convert_rtf PUBLIC corvane_base corvane_rtfcore)
target_link_libraries(corvane_convert INTERFACE corvane_convert_rtf)

# Command-line driver for bench/rtf.sh.
add_executable(rtf2html-bench ${CMAKE_SOURCE_DIR}/bench/rtf2html_main.cpp)
target_link_libraries(rtf2html-bench PRIVATE corvane_rtfcore)
