#!/usr/bin/env bash
# The host checks' virtual display must keep a client that is still
# connecting when the display's only other client leaves: the window manager
# connects while the checks poll the display with short-lived tools.
#
# A client is held halfway: its socket is connected, its setup not yet sent.
# A poll then comes and goes, and the held client must still be answered.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xprop python3 setsid; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAILED: $tool is missing; scripts/deps.sh installs it"
        exit 1
    fi
done

# shellcheck source=VirtualDisplay.sh
. "$here/VirtualDisplay.sh"
OpenCheckWork kelo-display

deadline=$((SECONDS + 60))
Guard() {
    if [ "$SECONDS" -ge "$deadline" ]; then
        echo "FAILED: hangs: $1"
        cat "$work/xvfb.log" 2>/dev/null || true
        exit 1
    fi
}

StartVirtualDisplay "$work"

python3 - "${DISPLAY#:}" <<'PROBE'
import socket
import struct
import subprocess
import sys

display = sys.argv[1]
held = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
held.connect("\0/tmp/.X11-unix/X" + display)

poll = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
if poll.returncode != 0:
    print("FAILED: the poll did not reach the display: " + poll.stderr.strip())
    sys.exit(1)

# Byte order "l", protocol 11.0, no authorisation; the server answers with
# 1 (accepted) or 0/2 (refused, authenticate), or closes the connection.
answer = b""
try:
    held.sendall(b"l\0" + struct.pack("<HHHH", 11, 0, 0, 0) + b"\0\0")
    answer = held.recv(8)
except OSError:
    pass
if answer[:1] != b"\x01":
    print("FAILED: the display dropped a client that was still connecting when a poll left"
          + ("" if answer else " (its connection was closed)"))
    sys.exit(1)
print("a client still connecting when a poll left was answered")
PROBE
