#!/bin/bash
# Runs the command on the display there is, or on a virtual one (Xvfb) when
# there is none: the window's tests need a screen to put it on.
if [ -n "${DISPLAY:-}" ]; then exec "$@"; fi
exec xvfb-run -a -s '-screen 0 1280x1024x24' "$@"
