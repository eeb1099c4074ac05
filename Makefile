# `make run` and `make test` each do the whole set-up on a fresh Debian machine.
BUILD ?= build
JOBS ?= $(shell nproc)
# The fuzz targets (libFuzzer) and the sanitizer runs of the suite each build with clang in a
# folder of their own.
FUZZ_BUILD ?= build-fuzz
SANITIZE_BUILD ?= build-sanitize
TSAN_BUILD ?= build-tsan
FUZZ_SECONDS ?= 120
CLANG = -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only"

.PHONY: setup configure build run test bench fuzz-build fuzz test-sanitize test-tsan rooms clean

setup:
	./scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./scripts/run.sh $(BUILD)

# Every test, then a short run of each fuzz target over its seeds.
test: build fuzz-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/murkhold_bench

fuzz-build: setup
	cmake -S . -B $(FUZZ_BUILD) $(CLANG) -DMURKHOLD_FUZZ_ONLY=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# The three fuzz targets side by side for FUZZ_SECONDS each; what they learn stays in
# $(FUZZ_BUILD)/fuzz/fuzz-corpus, a failing input in $(FUZZ_BUILD)/fuzz/fuzz-artifacts.
fuzz: fuzz-build
	cd $(FUZZ_BUILD) && MURKHOLD_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --output-on-failure -j 3

# Every test and playthrough built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	cmake -S . -B $(SANITIZE_BUILD) $(CLANG) -DMURKHOLD_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  LD_PRELOAD=$(abspath $(SANITIZE_BUILD))/tests/sanitizer/libmk_keep_libraries_loaded.so \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The tests whose drawing runs on several threads (the renderer, its texture cache and rasters
# made ahead, the banded raster, the windows) built with ThreadSanitizer; tsan.supp names the
# libraries whose own races are not ours. Not part of `test`: it is one more whole build.
test-tsan: setup
	cmake -S . -B $(TSAN_BUILD) $(CLANG) -DMURKHOLD_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS)
	cd $(TSAN_BUILD) && \
	  TSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/tsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# Every room (levels/gameN/gen/room.py) written afresh into the checkout: its room.json, its art
# and its playthrough scripts.
rooms:
	python3 -B tools/levelgen/make_rooms.py

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD)
