lns_add_bench(bench_sorvik_configure SOURCES bench_sorvik_configure.cpp LIBS sorvikprofile Qt6::Widgets)
target_compile_definitions(bench_sorvik_configure PRIVATE LNS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
lns_add_bench(bench_sorvik_apply SOURCES bench_sorvik_apply.cpp LIBS sorvikprofile Qt6::Widgets)
target_compile_definitions(bench_sorvik_apply PRIVATE LNS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
lns_add_bench(sorvik_bare_window SOURCES sorvik_bare_window.cpp LIBS sorvikprofile Qt6::Widgets)
# The floor opens the network database and owns a bus name as the plug-in does.
target_link_libraries(sorvik_bare_window PRIVATE Qt6::Sql Qt6::DBus)
