# The editing benchmark: replace-all, find next and keystroke cost, run on
# the real main window offscreen (bench/editing.sh).
add_executable(editing_bench ${CMAKE_CURRENT_LIST_DIR}/editing_bench.cpp)
target_link_libraries(editing_bench PRIVATE corvane_shell Qt6::Test)
