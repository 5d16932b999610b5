# Starts a private Xvfb and wineserver for this shell, and ends both, by their ids, on exit.
# Usage: . display.sh; start_display [WIDTHxHEIGHT]
xvfb_pid=""
wineserver_pid=""
stop_display() {
  local pid
  # The server ends every Wine process of the prefix (services, explorer, devices) with itself;
  # a plain signal to it would leave them behind.
  if [[ -n "$wineserver_pid" ]]; then wineserver -k 2>/dev/null || true; fi
  for pid in $wineserver_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  xvfb_pid=""
  wineserver_pid=""
}
start_display() {
  local size="${1:-1024x768}" fifo number
  fifo="$(mktemp -u)"; mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r number <"$fifo"; rm -f "$fifo"
  export DISPLAY=":$number"
  trap stop_display EXIT
  # A persistent server in the foreground, so that its id is ours and each Wine process
  # starts quickly.
  wineserver -f -p >/dev/null 2>&1 &
  wineserver_pid=$!
}
