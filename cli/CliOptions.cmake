# The options of ldfo-calc's subcommands, read alone: ldfo-calc and the
# workbench page both parse them here, so that they take and refuse alike.
add_library(ldfo_cli_options STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FilterCommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OptionNumbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetCommandLine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SweepCommandLine.cpp)
target_include_directories(ldfo_cli_options PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(ldfo_cli_options PUBLIC ldfo_sweep ldfo_filter ldfo_sets ldfo_calc)
