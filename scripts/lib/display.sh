# Starts a private Xvfb and wineserver for this shell, and ends both, by their ids, on exit.
# Usage: . display.sh; start_display [WIDTHxHEIGHT]
xvfb_pid=""
stop_display() {
  if [[ -n "${WINEPREFIX:-}" ]]; then wineserver -k 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  xvfb_pid=""
}
start_display() {
  local size="${1:-1024x768}" fifo
  fifo="$(mktemp -u)"; mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number; read -r number <"$fifo"; rm -f "$fifo"
  export DISPLAY=":$number"
  trap stop_display EXIT
  wineserver -p 2>/dev/null  # a persistent server, so that each test process starts quickly
}
