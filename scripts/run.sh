#!/usr/bin/env bash
# Installs what is missing, builds the program and the site builder, makes
# the demo installation beside the program when there is none yet, and
# starts the program on it with the simulated devices (under a virtual
# display when there is no display).
#
#   KELO_RUN_FRESH_SITE=1      make the demo installation again (the
#                              configuration of earlier runs is lost)
#   KELO_DEMO_SUPER_USER=NAME  register that super user, with automatic
#                              login; its password is asked for here
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"

build="${KELO_RUN_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELO_TESTS=OFF -DKELO_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target Kelo7310 KeloSite

bin="$build/bin"
exe="$bin/Kelo7310"
if [ ! -f "$bin/DerUze.db" ] || [ ! -f "$bin/Scenario.json" ] || [ "${KELO_RUN_FRESH_SITE:-0}" = 1 ]; then
  site=("$bin" --demo)
  if [ -n "${KELO_DEMO_SUPER_USER:-}" ]; then
    read -r -s -p "Password of the super user $KELO_DEMO_SUPER_USER: " password
    echo
    printf '%s\n' "$password" | "$bin/KeloSite" "${site[@]}" --super-user "$KELO_DEMO_SUPER_USER" --auto-login
    unset password
  else
    "$bin/KeloSite" "${site[@]}"
  fi
fi
# The simulated world and the key of the stored device passwords are the
# installation's own.
export KELO_SIM_SCENARIO="$bin/Scenario.json"
export KELO7310_KEY_FILE="$bin/secrets.key"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$exe" "$@"
fi
exec "$exe" "$@"
