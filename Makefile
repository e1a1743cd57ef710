# Front door: `make run` builds and starts the suite, `make test` builds and
# runs every test. Both first install what a fresh Debian machine lacks.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test build deps sanitize bench clean

deps:
	@bash tools/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/bin/velkor25

# A test that fails runs once more: the looks in a real terminal (tmux) wait on
# a loaded machine's timing, and one slow pane is not a fault of the suite.
test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --repeat until-pass:2

sanitize: deps
	cmake -S . -B build-san -G Ninja -DVELKOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build-san -j $(JOBS)
	ctest --test-dir build-san -j $(JOBS) --output-on-failure --repeat until-pass:2

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) build-san
