#!/bin/sh
# Runs a GL test program on the display there is, else on a virtual one.
if [ -n "$DISPLAY" ]; then
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
