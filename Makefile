# The two commands of the README, and a few more. Each installs what it needs first.
#   make play   build the game and play it
#   make test   build everything and run every test (also under the sanitizers)
#   make web    build the web page into build/web/site/
#   make serve  build the web page and serve it on http://127.0.0.1:8080/
#   make bench  build the benchmarks in release mode and run them (BENCH_ARGS passes options)
#   make lint   check the formatting and run clang-tidy on every source (scripts/lint.sh)

JOBS ?= $(shell nproc)
.DEFAULT_GOAL := play
.PHONY: display-check play play-headless test headless release asan deps-build deps-desktop deps-web deps-lint web serve bench lint

deps-build:
	@scripts/install-deps.sh build

# After the build group: two package installs cannot run at once.
deps-desktop: deps-build
	@scripts/install-deps.sh desktop

# The release preset builds the desktop program too.
release: deps-desktop
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

headless: release
	@echo "build/release/src/frontends/headless/vantrel-headless is built"

# The game in a window. Without a display there is none to open: say what works instead, before
# installing or building anything.
play: display-check release
	@build/release/src/frontends/desktop/vantrel

display-check:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make play: there is no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2; \
	  echo "  Play it in a browser instead: make serve, then open http://127.0.0.1:8080/" >&2; \
	  echo "  or watch a whole game dealt in the terminal: make play-headless" >&2; \
	  exit 2; \
	fi

# A whole game dealt by the headless driver, printed.
play-headless: release
	@build/release/src/frontends/headless/vantrel-headless --seed $$(date +%s) scripts/demo-game.txt

# The web page: Emscripten's linker runs node scripts that need the system's node modules.
deps-web:
	@scripts/install-deps.sh web

web: deps-web
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build build/web -j $(JOBS)
	@echo "build/web/site/ is built"

serve: web
	@node tests/web/server.js build/web/site 8080

test:
	@scripts/run-tests.sh

# The house style. The lint configures the native, fuzz and web builds for their compile commands
# (nothing is compiled), so it needs what they need. scripts/lint.sh --fix formats in place.
deps-lint: deps-desktop
	@scripts/install-deps.sh lint web

lint: deps-lint
	@scripts/lint.sh

# The release preset with the benchmarks, in a folder of its own so that the release build keeps
# its options; the benchmarks need neither the desktop program nor the tests. Five repetitions,
# each subject interleaved with its baseline (the ratio table gives the spread).
BENCH_ARGS ?= --benchmark_repetitions=5
bench: deps-build
	@cmake --preset release -B build/bench -DVANTREL_BENCHMARKS=ON -DVANTREL_DESKTOP=OFF >/dev/null
	@cmake --build build/bench -j $(JOBS) --target vantrel-bench
	@build/bench/bench/vantrel-bench $(BENCH_ARGS)
