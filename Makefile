# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` annotates the bundled sample with the
# bundled dictionaries, `make test` builds and runs every test. Both, like
# `make sanitize`, `make bench` and `make deb`, first install the Debian packages of
# .ci/packages when one is missing; `make deps` does only that.
BUILD ?= build
JOBS ?= $(shell nproc)
SAMPLE ?= examples/printempo.txt
# ON turns compiler warnings into errors; on by default under CI=true.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)
PACKAGES := $(shell cat .ci/packages)

.PHONY: all deps have-deps build run test sanitize bench deb clean
# The prerequisites run in the order given: the packages before the build.
.NOTPARALLEL:

all: build

deps:
	@bash .ci/install-deps

# One dpkg query, silent and quick; the installer runs only when it fails.
have-deps:
	@dpkg -s $(PACKAGES) >/dev/null 2>&1 || bash .ci/install-deps

# Configured once for each WERROR setting; CMake itself notices later edits
# of CMakeLists.txt.
$(BUILD)/werror-$(WERROR).stamp:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVELIN_WERROR=$(WERROR)
	rm -f $(BUILD)/werror-*.stamp
	touch $@

build: $(BUILD)/werror-$(WERROR).stamp
	cmake --build $(BUILD) -j $(JOBS)

run: have-deps build
	cd data && ../$(BUILD)/morvelin ../$(SAMPLE)

test: have-deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize: have-deps
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVELIN_SANITIZE=address,undefined \
	      -DMORVELIN_WERROR=$(WERROR)
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

bench: have-deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVELIN_BENCH=ON -DMORVELIN_WERROR=$(WERROR)
	cmake --build build-bench -j $(JOBS)

# A Debian package of the program, its data and manual pages, built without
# the tests for the prefix /usr: build-deb/morvelin_VERSION_ARCH.deb. The
# packaged program links the system's shared libraries, as Debian wants, and
# is hardened as Debian's own builds are (fortified calls, read-only
# relocations bound at start).
DEB_CXXFLAGS := -D_FORTIFY_SOURCE=2 -fstack-protector-strong
DEB_LDFLAGS := -Wl,-z,relro -Wl,-z,now
deb: have-deps
	cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DMORVELIN_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
	      -DMORVELIN_WERROR=$(WERROR) -DMORVELIN_STATIC=OFF \
	      -DCMAKE_CXX_FLAGS="$(DEB_CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(DEB_LDFLAGS)"
	cmake --build build-deb -j $(JOBS)
	cd build-deb && cpack -G DEB

clean:
	rm -rf $(BUILD) build-sanitize build-bench build-fuzz build-deb
