# The two commands a new user runs: `make run` and `make test`.
BUILD_DIR ?= build/release
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=Release
EXAMPLE := examples/ode-to-joy.tun
# The sanitizer run: the whole suite built with GCC's AddressSanitizer and UBSan.
ASAN_DIR ?= build/asan
# The fuzz build, and how long `make fuzz` runs each target (FUZZ_TARGETS picks some).
FUZZ_DIR ?= build/fuzz
FUZZ_TIME ?= 60
FUZZ_TARGETS ?=
# The C++ files that clang-format keeps in the layout of .clang-format.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h')
# Extra arguments of the test run's ctest.
CTEST_ARGS ?=

.PHONY: all deps configure build run test package asan fuzz bench screenshot format check-format tidy clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found (DISPLAY and WAYLAND_DISPLAY are empty): showing the example melody and rendering its transfer signal instead."; \
	  $(BUILD_DIR)/bin/tunewright-cli show $(EXAMPLE) && \
	  $(BUILD_DIR)/bin/tunewright-cli convert $(EXAMPLE) $(BUILD_DIR)/example-transfer.wav && \
	  echo "Transfer audio written to $(BUILD_DIR)/example-transfer.wav"; \
	else \
	  $(BUILD_DIR)/bin/tunewright; \
	fi

# The tests expect the program's own language, Japanese, which a desktop that speaks English
# would otherwise change for the programs they start.
test: build
	@cd $(BUILD_DIR) && LANGUAGE= LC_ALL=C.UTF-8 ctest --output-on-failure $(CTEST_ARGS)

# The Debian package, in $(BUILD_DIR); tools/package-test installs, checks and removes it.
package: build
	@cd $(BUILD_DIR) && cpack

asan:
	@$(MAKE) --no-print-directory test BUILD_DIR=$(ASAN_DIR) \
	  CMAKE_FLAGS="-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO='-O1 -g' -DTUNEWRIGHT_SANITIZE=ON"

fuzz: deps
	@tools/install-deps --fuzz
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
	  -DTUNEWRIGHT_FUZZ=ON -DTUNEWRIGHT_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) --target tunewright_fuzzers
	@tools/fuzz $(FUZZ_DIR) $(FUZZ_TIME) $(FUZZ_TARGETS)

# One layout: `make format` rewrites, `make check-format` (CI) reports and fails on a difference.
format:
	@tools/install-deps --style
	@clang-format -i $(FORMAT_FILES)

check-format:
	@tools/install-deps --style
	@clang-format --dry-run --Werror $(FORMAT_FILES)

# clang-tidy over src/ with the checks of .clang-tidy; fails on any finding.
tidy: build
	@tools/install-deps --style
	@tools/tidy $(BUILD_DIR)

bench: build
	@tools/bench $(BUILD_DIR)

screenshot: build
	@tools/screenshot $(BUILD_DIR)

clean:
	rm -rf build
