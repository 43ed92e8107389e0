# The two commands of the README: `make run` and `make test`.
# Both install the Debian packages that are missing, configure and build in build/; `make test`
# then runs every test there (logic, window, end to end). `make test-sanitized` builds the logic
# and window tests once more with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# and runs them there; CI runs both. Each stage prints a line starting with "==".

BUILD_DIR ?= build
SANITIZED_BUILD_DIR ?= build-asan
SANITIZER_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
PACKAGES := g++ cmake ninja-build pkg-config \
	qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
	libgtest-dev libgmock-dev libbenchmark-dev \
	libhunspell-dev hunspell-es hunspell-en-us hunspell-fr hunspell-it hunspell-pt-pt \
	fonts-liberation2 xvfb openbox wmctrl xdotool imagemagick poppler-utils x11-utils trayer \
	desktop-file-utils appstream dpkg-dev fakeroot lintian xdg-utils file \
	libarchive-dev libical-dev calcurse abook radicale xandikos python3-caldav vdirsyncer khal khard qtkeychain-qt6-dev gnome-keyring dbus python3-dbus python3-gi dunst at-spi2-core python3-pyatspi weston xwayland qt6-wayland \
	clang clang-format libclang-rt-14-dev lld faketime

PREFIX ?= /usr/local

# `make fuzz`: every fuzz target built with clang and libFuzzer in $(FUZZ_BUILD_DIR), each run for
# FUZZ_SECONDS on a copy of its corpus (FUZZ_TARGETS="hive textcodec" runs only those);
# FUZZ_MERGE=1 merges the new inputs that reach new code into fuzz/corpus/.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_MERGE ?= 0
FUZZ_TARGETS ?=
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined

# Tests run TEST_JOBS at a time. The end-to-end tests spend most of their time waiting for windows
# and timers, so on two cores four at a time keep both busy (measured on the whole suite: 93 s at
# three, 83 s at four, 78 s at five, all passing). The kill test runs as two halves on displays of
# their own, so that no one test sets the length of the run: 61 s at four.
TEST_JOBS ?= 4

.PHONY: run test test-sanitized build build-sanitized bench bench-smoke deps clean install package fuzz

run: build
	@scripts/run.sh $(BUILD_DIR)

test: build
	@echo "== make test: running the tests of $(BUILD_DIR) ($(TEST_JOBS) at a time; the counter shows how many are done)"
	cd $(BUILD_DIR) && ctest --output-on-failure -j$(TEST_JOBS)

test-sanitized: build-sanitized
	@echo "== make test-sanitized: running the logic and window tests of $(SANITIZED_BUILD_DIR)"
	cd $(SANITIZED_BUILD_DIR) && ctest --output-on-failure -j2

build: deps
	@echo "== make: configuring $(BUILD_DIR)"
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@echo "== make: building $(BUILD_DIR) (ninja counts the steps: [done/all])"
	cmake --build $(BUILD_DIR) -j2

# Only the logic and window tests, without benchmarks or end-to-end tests.
build-sanitized: deps
	@echo "== make: configuring $(SANITIZED_BUILD_DIR) (AddressSanitizer, UndefinedBehaviorSanitizer)"
	cmake -S . -B $(SANITIZED_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DVAREN_SANITIZER_FLAGS=$(SANITIZER_FLAGS)" \
		-DVAREN_BUILD_BENCHMARKS=OFF -DVAREN_BUILD_E2E_TESTS=OFF
	@echo "== make: building $(SANITIZED_BUILD_DIR) (ninja counts the steps: [done/all])"
	cmake --build $(SANITIZED_BUILD_DIR) -j2 --target logic_and_window_tests

# The benchmarks of bench/ (see README), which the test build leaves out: built, then each run.
bench: build
	cmake --build $(BUILD_DIR) -j2 --target benchmarks
	bench/run.sh $(BUILD_DIR)

# Each benchmark once, at its smallest size, no figure kept: CI runs it so that none rots.
bench-smoke: build
	cmake --build $(BUILD_DIR) -j2 --target benchmarks
	bench/run.sh $(BUILD_DIR) smoke

# The programs, help files, menu entry, icons and description under $(PREFIX), below $(DESTDIR) if set.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# A Debian package in $(BUILD_DIR): apt install ./$(BUILD_DIR)/varen_*.deb
package: build
	cd $(BUILD_DIR) && cpack

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAREN_FUZZ=ON \
		"-DVAREN_SANITIZER_FLAGS=$(FUZZ_FLAGS)" -DVAREN_BUILD_BENCHMARKS=OFF -DVAREN_BUILD_E2E_TESTS=OFF
	cmake --build $(FUZZ_BUILD_DIR) -j2 --target fuzz_targets
	scripts/fuzz.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_MERGE) $(FUZZ_TARGETS)

deps:
	@echo "== make: checking the Debian packages"
	@scripts/install-packages.sh $(PACKAGES)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_BUILD_DIR) $(FUZZ_BUILD_DIR)
