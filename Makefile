# Thin wrapper over CMake: `make run` starts the simulator, `make test` runs the suite.
SAN ?=
BUILD_DIR ?= build/$(if $(SAN),san,debug)
JOBS ?= $(shell nproc)
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=Debug $(if $(SAN),-DKTLO_SAN=ON,)

.PHONY: all deps configure build test run bench bench-build fuzz fuzz-build clean

FUZZ_SECONDS ?= 600

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp ctest -j $(JOBS) --output-on-failure --timeout 180

run: build
	$(BUILD_DIR)/tools/sim/ktlo $(ARGS)

# Only the benchmarks and what they run, not the tests.
bench-build: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKTLO_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target bench_all

bench: bench-build
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.05; done

# Every fuzz target under libFuzzer (clang, ASan, UBSan), FUZZ_SECONDS each,
# from its seed corpus in fuzz/corpus/<target>; what a run finds is kept in
# build/fuzz/corpus/<target>.
FUZZ_TARGETS = loginsdk_packet_fuzz json_value_fuzz reply_envelope_fuzz analytical_data_fuzz push_payload_fuzz \
               url_query_fuzz property_list_fuzz analytics_rows_fuzz server_sealed_request_fuzz

fuzz-build:
	@scripts/install-deps --fuzz
	cmake -S . -B build/fuzz -G Ninja -DKTLO_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
	cmake --build build/fuzz -j $(JOBS) --target fuzz_all

fuzz: fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
	  echo "== $$t"; mkdir -p build/fuzz/corpus/$$t; \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp build/fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) \
	    -print_final_stats=1 build/fuzz/corpus/$$t fuzz/corpus/$$t; \
	done

clean:
	rm -rf build
