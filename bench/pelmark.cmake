lns_add_bench(bench_pelmark SOURCES bench_pelmark.cpp LIBS pelmark)
