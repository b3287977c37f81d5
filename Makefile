# The two commands of the README: `make run` and `make test`. Both install what is missing first.
# `make install` puts the release build under PREFIX (DESTDIR stages it elsewhere); `make package` builds
# the Debian package in PACKAGE_DIR.
JOBS ?= $(shell nproc)
DEBUG_DIR ?= build/debug
RELEASE_DIR ?= build/release
PACKAGE_DIR ?= build/package
PREFIX ?= /usr/local
CMAKE_GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

.PHONY: all deps build build-release run test bench install package format clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	@test -f $(DEBUG_DIR)/CMakeCache.txt || cmake -S . -B $(DEBUG_DIR) -G "$(CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE=Debug -DSNIPVALE_SANITIZE=ON
	cmake --build $(DEBUG_DIR) -j $(JOBS)

build-release: deps
	@test -f $(RELEASE_DIR)/CMakeCache.txt || cmake -S . -B $(RELEASE_DIR) -G "$(CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNIPVALE_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build-release
	$(RELEASE_DIR)/snipvale

test: build
	cd $(DEBUG_DIR) && ctest --output-on-failure -j $(JOBS)

install: build-release
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cmake --install $(RELEASE_DIR) --strip

# The files that name the executable are written for /usr, the package's prefix, so the package has a
# build folder of its own.
package: deps
	@test -f $(PACKAGE_DIR)/CMakeCache.txt || cmake -S . -B $(PACKAGE_DIR) -G "$(CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DSNIPVALE_BUILD_TESTS=OFF -DSNIPVALE_BUILD_BENCH=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB

# Every benchmark of the release build, each at the sizes it is about, and a table of their row lines at
# the end (scripts/run-benchmarks says how to run a few only).
bench: build-release
	@bash scripts/run-benchmarks $(RELEASE_DIR)

format:
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf build
