# Thin wrapper over scripts/: each target sets up what it needs.
.PHONY: run test lane build setup screenshot bench atlas dist

run: build
	scripts/run.sh

test:
	scripts/test.sh

# One lane, suite or test again: make lane LANE=i686-wine10 TEST=Layering
lane:
	scripts/lane.sh $(LANE) $(TEST)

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

# The zips a Windows user takes: build/dist/lumipane-<version>.zip, the
# panel, and lumipane-<version>-tests.zip, the suites to run on Windows
dist: setup
	scripts/build.sh i686 x86_64
	scripts/dist.sh
