# Driving a program in a detached tmux session of its own server, for the end-to-end tests of
# the terminal: source it, set `server`, `status` and `scenario`, then start the program with
# `start_in COLUMNS ROWS COMMAND...`, send keys with `keys`, read with `screen` and `cursor`.
# Waiting for a screen gives up after half a minute (the sanitized build is slow under load),
# so a broken screen fails the test instead of hanging it.

fail() {
  echo "FAIL ($scenario): $1" >&2
  echo "--- screen ---" >&2
  tmux -L "$server" capture-pane -p -t run >&2 2>/dev/null || true
  exit 1
}

# Runs the command in a fresh session of the size; its exit status lands in $status.
start_in() {
  local columns=$1 rows=$2
  shift 2
  tmux -L "$server" -f /dev/null new-session -d -s run -x "$columns" -y "$rows" \
    "$(printf '%q ' "$@"); echo \"exit=\$?\" > $(printf '%q' "$status"); sleep 600"
}

keys() { tmux -L "$server" send-keys -t run "$@"; }
screen() { tmux -L "$server" capture-pane -p -t run; }
cursor() { tmux -L "$server" display -p -t run '#{cursor_x},#{cursor_y}'; }

# Waits until the screen shows (or, with -not, no longer shows) the text.
wait_for() {
  local negate=0
  if [ "$1" = "-not" ]; then negate=1; shift; fi
  for _ in $(seq 1 600); do
    if screen | grep -qF -- "$1"; then
      [ $negate -eq 0 ] && return 0
    else
      [ $negate -eq 1 ] && return 0
    fi
    sleep 0.05
  done
  fail "waited for the screen to $([ $negate -eq 1 ] && echo 'lose' || echo 'show') \"$1\""
}

# Waits for the program to end and checks its exit status.
wait_for_exit() {
  for _ in $(seq 1 600); do
    if [ -s "$status" ]; then
      [ "$(cat "$status")" = "exit=$1" ] || fail "$(cat "$status"), expected exit=$1"
      return 0
    fi
    sleep 0.05
  done
  fail "the program did not end"
}

# The row of the screen that holds the text (0 at the top), or nothing.
row_of() { screen | grep -nF -- "$1" | head -1 | cut -d: -f1 | awk '{print $1 - 1}'; }
