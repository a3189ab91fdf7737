# Thin wrapper over scripts/: each target sets up what it needs.
.PHONY: run test build setup screenshot bench atlas

run: build
	scripts/run.sh

test:
	scripts/test.sh

build: setup
	scripts/build.sh

setup:
	scripts/setup.sh

screenshot:
	scripts/screenshot.sh

bench:
	scripts/bench.sh

atlas:
	scripts/atlas.sh
