# The two commands of the README, and a few more. Each installs what it needs first.
#   make play   build the game and play it
#   make test   build everything and run every test (also under the sanitizers)

JOBS ?= $(shell nproc)
.DEFAULT_GOAL := play
.PHONY: play test headless release asan deps-build

deps-build:
	@scripts/install-deps.sh build

release: deps-build
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

headless: release
	@echo "build/release/src/frontends/headless/vantrel-headless is built"

# Until the desktop window exists, play deals a whole game in the headless driver and prints it.
play: release
	@build/release/src/frontends/headless/vantrel-headless --seed $$(date +%s) scripts/demo-game.txt

test:
	@scripts/run-tests.sh
