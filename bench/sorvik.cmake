lns_add_bench(bench_sorvik_configure SOURCES bench_sorvik_configure.cpp LIBS sorvikprofile Qt6::Widgets)
target_compile_definitions(bench_sorvik_configure PRIVATE LNS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
