lns_add_bench(bench_objectserver SOURCES bench_objectserver.cpp LIBS lnsplatform Qt6::Core SQLite::SQLite3)
target_compile_definitions(bench_objectserver PRIVATE LNS_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
