# Conveniences over the two scripts, which are the real entry points:
#   make run    ->  ./run.sh    installs what is missing, builds, starts the window
#   make test   ->  ./test.sh   the same set-up, then every test
#   make clean-room             ./test.sh and ./run.sh in a fresh Debian 12 root (as root)
.PHONY: run test clean-room clean

run:
	./run.sh

test:
	./test.sh

clean-room:
	tools/clean-room.sh

clean:
	rm -rf build
