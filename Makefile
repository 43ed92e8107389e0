# The two commands of the README: `make run` and `make test`.
# Both install the Debian packages that are missing, configure and build in build/.

BUILD_DIR ?= build
PACKAGES := g++ cmake ninja-build pkg-config \
	qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
	libgtest-dev libgmock-dev libbenchmark-dev \
	libhunspell-dev hunspell-es hunspell-en-us hunspell-fr hunspell-it hunspell-pt-pt \
	fonts-liberation2 xvfb openbox wmctrl xdotool imagemagick poppler-utils x11-utils trayer

.PHONY: run test build deps clean

run: build
	@scripts/run.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j2

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j2

deps:
	@scripts/install-packages.sh $(PACKAGES)

clean:
	rm -rf $(BUILD_DIR)
