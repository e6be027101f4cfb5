# Brinkhold : The Veldra — the two commands:
#   make play   set up, build, generate the art and start the game
#   make test   set up, build (normal and sanitizer builds) and run every test

# Debian packages the build, the asset generator and the tests need.
PACKAGES := build-essential cmake pkg-config \
            libsdl2-dev libx11-dev libgl-dev libgl1-mesa-dri libpng-dev libtinyxml-dev libmpg123-dev \
            libcairo2-dev fonts-dejavu-core libmp3lame-dev \
            libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool \
            nlohmann-json3-dev jq
# Only `make fuzz` needs these.
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
# The validators of the menu entry and the metainfo (a test is skipped without them).
PACKAGES += desktop-file-utils appstream
# Only `make package-check` needs this.
PACKAGE_CHECK_PACKAGES := lintian

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
SOAK_BUILD ?= build-soak
SOAK_MISSIONS ?= 30
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
# The game's working directory: saves and screen.txt live here, outside every build folder.
SAVE_DIR   ?= $(HOME)/.local/share/brinkhold
# Where `make install` puts the game (below DESTDIR, when given).
PREFIX     ?= /usr/local

CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: play test deps build build-asan bench fuzz balance soak install package package-check clean help

help:
	@echo "make play    build and start the game"
	@echo "make test    build and run every test"
	@echo "make bench   build and run the benchmarks"
	@echo "make fuzz    build the fuzz targets and run each for FUZZ_SECONDS (default 60; the slow ones to a million inputs)"
	@echo "make balance play every mission headless and rewrite docs/balance.md"
	@echo "make soak    play SOAK_MISSIONS (default 30) paced missions in one sanitized process"
	@echo "make install install the game under PREFIX (default /usr/local; DESTDIR honoured)"
	@echo "make package build the Debian package brinkhold_<version>_<arch>.deb in $(BUILD)/"
	@echo "make package-check  build the package and check it: validators, lintian,"
	@echo "             install, a run as a new user, removal (root; changes the system)"
	@echo "make clean   remove the build folders (saves are kept)"

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = "0" ]; then \
	    echo "Installing:$$missing"; \
	    export DEBIAN_FRONTEND=noninteractive; \
	    apt-get install -y -q --no-install-recommends $$missing || \
	      { apt-get update -q && apt-get install -y -q --no-install-recommends $$missing; } || exit 1; \
	  else \
	    echo "Missing Debian packages. Run as root:"; \
	    echo "  apt-get install$$missing"; \
	    exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRINKHOLD_SANITIZE=ON \
	      -DBRINKHOLD_DATA_DIR=$(abspath $(BUILD))/data

build-asan: build $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)

play: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target brinkhold -j $(JOBS)
	@mkdir -p "$(SAVE_DIR)"
	cd "$(SAVE_DIR)" && "$(abspath $(BUILD))/brinkhold"

# Tests run under a virtual X display with the silent audio driver: first the sanitizer
# build, then the normal build, whose ctest summary ends the output.
TEST_ENV := SDL_AUDIODRIVER=dummy BRINKHOLD_NO_DIALOGS=1 \
            ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
XVFB := xvfb-run -a -s "-screen 0 1280x1024x24"

test: build build-asan
	cd $(ASAN_BUILD) && $(TEST_ENV) $(XVFB) ctest --output-on-failure -j $(JOBS)
	cd $(BUILD) && $(TEST_ENV) $(XVFB) ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; \
	  $(TEST_ENV) $(XVFB) "$$b" || exit 1; \
	done

# The fuzz targets: clang with libFuzzer and the sanitizers, in a build of their own, seeded
# from the generated data of the normal build. Not part of `make test`.
fuzz: PACKAGES += $(FUZZ_PACKAGES)
fuzz: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target assets -j $(JOBS)
	@[ -f $(FUZZ_BUILD)/CMakeCache.txt ] || \
	  cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINKHOLD_FUZZ=ON \
	        -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	        -DBRINKHOLD_DATA_DIR=$(abspath $(BUILD))/data
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(abspath $(BUILD))/data $(FUZZ_SECONDS)

# The balance report: the autoplayer plays all thirty missions on the three difficulties and
# one run a mission builds nothing, JOBS at a time; the table goes into docs/balance.md and
# its headline into README.md. Long: not part of `make test`.
balance: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target brinkhold assets -j $(JOBS)
	tools/balance/balance.sh --bin $(BUILD)/brinkhold --data $(abspath $(BUILD))/data \
	    --jobs $(JOBS) --out docs/balance.md --readme README.md

# The soak: SOAK_MISSIONS missions in a row in one process of an optimised build with the
# sanitizers (leaks checked at exit), the paced autoplayer playing each mission (waves called
# early, priorities set, 8x) and a pilot going through the menus between them. It runs in a fresh temporary folder whose
# unlock file has the first campaign won (missions 0-4, 5 and 50 open; each win opens the next),
# so a player's saves are never touched. The resident memory
# is printed after the first mission and every tenth; the last line says whether it stayed
# flat after missions 1 and 10, and the exit status is 1 if it grew after mission 10. The sanitizer holds back at most 1 MB of freed
# blocks (256 MB by default) so that the figures measure the game rather than that store.
# Long: not part of `make test`.
$(SOAK_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(SOAK_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINKHOLD_SANITIZE=ON \
	      -DBRINKHOLD_DATA_DIR=$(abspath $(BUILD))/data

soak: deps $(BUILD)/CMakeCache.txt $(SOAK_BUILD)/CMakeCache.txt
	cmake --build $(BUILD) --target assets -j $(JOBS)
	cmake --build $(SOAK_BUILD) --target brinkhold -j $(JOBS)
	@start=$$(date +%s) && dir=$$(mktemp -d) && trap 'rm -rf "$$dir"' EXIT && \
	  echo 59 > "$$dir/savecompletedleveldatapack_1" && cd "$$dir" && \
	  SDL_AUDIODRIVER=dummy BRINKHOLD_NO_DIALOGS=1 ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  "$(abspath $(SOAK_BUILD))/brinkhold" --headless \
	    --data "$(abspath $(BUILD))/data" --soak $(SOAK_MISSIONS) --autoplay-pace; \
	  status=$$?; echo "soak: wall time $$(( $$(date +%s) - start )) s"; exit $$status

# Installing: the program, its data, menu entry, icons, metainfo and manual page under PREFIX.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, built from the normal build; its check installs it, runs it as a new
# user and removes both again, so it is not part of `make test`.
package: build
	tools/package/build-deb.sh $(BUILD)

package-check: PACKAGES += $(PACKAGE_CHECK_PACKAGES)
package-check: build
	deb=$$(tools/package/build-deb.sh $(BUILD)) && tools/package/check.sh "$$deb"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(SOAK_BUILD)
