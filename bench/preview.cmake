# The preview and printing benchmark driver.
add_executable(preview_bench ${CMAKE_CURRENT_LIST_DIR}/preview_bench.cpp)
target_link_libraries(preview_bench PRIVATE corvane_shell Qt6::Test)
