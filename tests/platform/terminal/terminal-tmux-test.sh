#!/usr/bin/env bash
# The curses presenter end to end: the demo program (sendrel_terminal_demo) runs in a detached
# tmux session of its own server, gets keys through send-keys and is read with capture-pane.
#   terminal-tmux-test.sh SCENARIO DEMO HELP_TOPICS
# Scenarios: warning-box, resize, menus-and-help, no-terminal. The tmux helpers are the shared
# ones of the terminal tests (tests/support/tmux-screen.sh).
set -euo pipefail
scenario=$1
demo=$2
help=$3
server="sendrel-terminal-$scenario-$$"
work=$(mktemp -d)
status="$work/status"
trap 'tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../../support/tmux-screen.sh"

# The demo at the size the tests use, with the shipped help topics.
start() { start_in 100 32 "$demo" "$@" --help-topics "$help"; }

case "$scenario" in
  warning-box)
    # The name comes scripted ("already typed in"), then the keyboard is the person's.
    start order --type-name Ann
    wait_for "Ann____"
    keys Tab "ann.example" C-NPage
    wait_for "The e-mail address needs an @ sign."
    keys Enter
    wait_for -not "needs an @ sign"
    wait_for "[Contact]"
    # Back in the field: the cursor stands after the address on the e-mail row.
    email_row=$(row_of "E-mail:")
    line=$(screen | sed -n "$((email_row + 1))p")
    prefix=${line%%ann.example*}
    [ "$(cursor)" = "$(( ${#prefix} + 11 )),$email_row" ] || fail "cursor $(cursor), expected after the address on row $email_row"
    keys End "@x.dk" C-NPage
    wait_for "Street:"
    keys Enter
    wait_for_exit 0
    screen | grep -qx "result=1" || fail "the sheet did not end with OK"
    screen | grep -qx "name=Ann" || fail "the scripted name is missing"
    screen | grep -qx "email=ann.example@x.dk" || fail "the typed address is missing"
    ;;
  resize)
    start order
    wait_for "Name:"
    tmux -L "$server" resize-window -t run -x 40 -y 12
    wait_for "The terminal is too small"
    keys Tab  # taken by nobody while the dialog cannot be seen
    tmux -L "$server" resize-window -t run -x 100 -y 32
    wait_for "Subscribe to the newsletter"
    [ "$(cursor)" = "$(screen | sed -n "$(( $(row_of "Name:") + 1 ))p" | awk '{print index($0, "_") - 1}'),$(row_of "Name:")" ] \
      || fail "the focus left the name field while the terminal was too small: cursor $(cursor)"
    keys Escape
    wait_for_exit 0
    screen | grep -qx "result=0" || fail "Escape did not cancel the sheet"
    ;;
  menus-and-help)
    start sessions
    wait_for "Sessions on DEMO: 3"
    keys Down F10 Right Down
    wait_for "End Selected Sessions"
    keys Enter
    wait_for -not "ANNA"
    keys F10 Left Down
    wait_for "Help Topics"
    keys Enter
    wait_for "Help: Active Sessions"
    keys Escape
    wait_for -not "Help: Active Sessions"
    keys M-h
    wait_for "|   Help Topics   |"
    keys Escape Escape
    wait_for -not "Help Topics"
    keys Home S-F10
    wait_for "|   End Session   |"
    keys Enter
    wait_for -not "|   End Session   |"
    wait_for -not "PC-BO"
    keys Escape
    wait_for_exit 0
    screen | grep -qx "result=2" || fail "Escape did not cancel the window"
    [ "$(screen | grep -c '^session=')" = 1 ] || fail "two sessions should have ended"
    screen | grep -qx "session=CARL" || fail "the last session should be left"
    ;;
  no-terminal)
    if "$demo" order --help-topics "$help" < /dev/null > "$work/out" 2> "$work/err"; then
      fail "the demo ran without a terminal"
    else
      code=$?
    fi
    [ "$code" = 2 ] || fail "exit code $code, expected 2"
    grep -q "there is no terminal" "$work/err" || fail "no clear message: $(cat "$work/err")"
    ;;
  *) echo "unknown scenario $scenario" >&2; exit 2 ;;
esac
echo "PASS ($scenario)"
