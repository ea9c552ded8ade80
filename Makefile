# The two everyday commands: `make run` annotates the bundled sample with the
# bundled dictionaries, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
SAMPLE ?= examples/fablo.txt

.PHONY: all deps build run test sanitize bench clean

all: build

deps:
	@bash .ci/install-deps

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd data && ../$(BUILD)/morvelin ../$(SAMPLE)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVELIN_SANITIZE=address,undefined
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVELIN_BENCH=ON
	cmake --build build-bench -j $(JOBS)

clean:
	rm -rf $(BUILD) build-sanitize build-bench build-fuzz
