#!/usr/bin/env bash
# The console for people end to end: sendrel-admin runs in a detached tmux session of its own
# server, in a home of its own, gets keys through send-keys and is read with capture-pane.
#   console-tmux-test.sh SCENARIO SENDREL_ADMIN
# Scenarios: interactive-add, interactive-cancel, interactive-printer-files, ui-new-share, ui-warning, ui-remove,
# ui-sessions, resize, no-terminal.
set -euo pipefail
scenario=$1
admin=$2
server="sendrel-console-$scenario-$$"
work=$(mktemp -d)
status="$work/status"
export SENDREL_HOME="$work/home"
mkdir -p "$SENDREL_HOME"
trap 'tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/../../support/tmux-screen.sh"

# The shares of DEMO as the headless command lists them.
shares() { "$admin" shares DEMO < /dev/null; }

# The cursor stands in the field after the label, after the text typed there (if given).
cursor_in_field() {
  local row line typed=${2:-}
  row=$(row_of "$1")
  line=$(screen | sed -n "$((row + 1))p")
  local before=${line%%"$1"*}
  local after=${line#*"$1"}
  local blanks=${after%%[!\ ]*}
  [ "$(cursor)" = "$(( ${#before} + ${#1} + ${#blanks} + ${#typed} )),$row" ] ||
    fail "cursor $(cursor), expected in the field after \"$1\" on row $row"
}

case "$scenario" in
  interactive-add)
    # The options come typed in; the person types the description and presses Enter for OK.
    start_in 100 32 "$admin" share add DEMO WEB --path /public --interactive
    wait_for "WEB_____"
    wait_for "/public____"
    cursor_in_field "Share name:" WEB
    keys Tab "Pages of the web site"
    wait_for "Pages of the web site___"
    keys Enter
    wait_for_exit 0
    shares | grep -q "^WEB  *\/public  *Pages of the web site$" || fail "WEB is not on the host: $(shares)"
    ;;
  interactive-cancel)
    start_in 100 32 "$admin" share change DEMO PUBLIC --description "Not to be kept" --interactive
    wait_for "Not to be kept___"
    keys Escape
    wait_for_exit 1
    wait_for "share PUBLIC of system DEMO was not changed: cancelled"
    shares | grep -q "^PUBLIC .*Files for everyone$" || fail "the change reached the host: $(shares)"
    ;;
  interactive-printer-files)
    # The filter typed in and listed; the person selects the first row and presses OK.
    start_in 100 32 "$admin" printer-files DEMO --library QGPL --interactive
    wait_for "QGPL      /WIDEPF"
    wait_for "Library:       QGPL___"
    keys Down Enter
    wait_for_exit 0
    screen | grep -qx "QGPL/NARROWPF" || fail "the chosen printer file was not printed"
    ;;
  ui-new-share)
    start_in 100 32 "$admin" ui
    wait_for "sendrel-admin: systems"
    wait_for "Enter: the system's shares"
    keys Enter
    wait_for "sendrel-admin: shares of DEMO"
    wait_for "N: new file share"
    # The keys take two rows of their own: the second starts at the frame.
    wait_for "| R: reload   Esc: back to the systems   Q: quit"
    wait_for "COLOR         print  PRTLIB/COLORQ"
    keys n
    wait_for "New File Share - Demo"
    keys WEB Tab "Pages of the web site" Tab /public
    wait_for "/public_____"
    keys Enter
    wait_for "the new file share was added"
    wait_for "WEB           file   /public                           Pages of the web site"
    keys q
    wait_for_exit 0
    shares | grep -q "^WEB " || fail "WEB is not on the host"
    ;;
  ui-warning)
    # Enter on a new share's page without a name: the page's warning, then back in the field.
    start_in 100 32 "$admin" ui DEMO
    wait_for "sendrel-admin: shares of DEMO"
    keys n
    wait_for "Share name:"
    keys Enter
    wait_for "Enter a share name."
    keys Enter
    wait_for -not "Enter a share name."
    wait_for "New File Share - Demo"
    cursor_in_field "Share name:"
    keys WEB Tab Tab /public Enter
    wait_for "the new file share was added"
    wait_for "WEB           file   /public"
    keys Escape
    wait_for "sendrel-admin: systems"
    keys Escape
    wait_for_exit 0
    ;;
  ui-remove)
    start_in 100 32 "$admin" ui DEMO
    wait_for "BACKUP        file"
    keys Down DC
    wait_for "Remove share BACKUP from system DEMO?"
    keys Tab Enter  # No: the share stays
    wait_for "share BACKUP was kept"
    keys DC
    wait_for "Remove share BACKUP from system DEMO?"
    keys Enter
    wait_for "share BACKUP was removed"
    wait_for -not "BACKUP        file"
    keys q
    wait_for_exit 0
    if shares | grep -q "^BACKUP "; then fail "BACKUP is still on the host"; fi
    shares | grep -q "^ARCHIVE " || fail "another share went too"
    ;;
  ui-sessions)
    # The sessions dialog from the share list: the first session selected and ended.
    start_in 100 32 "$admin" ui DEMO
    wait_for "S: sessions"
    keys s
    wait_for "Active Sessions"
    wait_for "ALICE"
    keys Tab Home F10 Right Down
    wait_for "End Selected Sessions"
    keys Enter
    wait_for -not "ALICE"
    wait_for "BRUNO"
    keys Escape
    wait_for "the sessions dialog was closed"
    keys q
    wait_for_exit 0
    left=$("$admin" sessions DEMO < /dev/null)
    if grep -q ALICE <<<"$left"; then fail "ALICE's session was not ended: $left"; fi
    grep -q BRUNO <<<"$left" || fail "BRUNO's session went too: $left"
    ;;
  resize)
    # 28 rows hold the list but not the file share sheet, which needs 29: the terminal says so
    # until it is larger.
    start_in 100 28 "$admin" ui DEMO
    wait_for "sendrel-admin: shares of DEMO"
    keys n
    wait_for "The terminal is too small for \"New File Share - Demo\""
    tmux -L "$server" resize-window -t run -x 100 -y 32
    wait_for "Share name:"
    keys Escape
    wait_for "sendrel-admin: shares of DEMO"
    wait_for "was not added to system DEMO: cancelled"
    tmux -L "$server" resize-window -t run -x 40 -y 12
    wait_for "The terminal is too small for \"sendrel-a"
    tmux -L "$server" resize-window -t run -x 100 -y 32
    wait_for "ARCHIVE       file"
    keys q
    wait_for_exit 0
    ;;
  no-terminal)
    # Without a terminal the person's forms say why and exit 2; the scripted ones need none.
    for words in "ui" "ui DEMO" "share add DEMO WEB --path /public --interactive" \
                 "share show DEMO PUBLIC --interactive" "sessions DEMO --interactive" \
                 "printer-files DEMO --interactive"; do
      code=0
      # shellcheck disable=SC2086
      "$admin" $words < /dev/null > "$work/out" 2> "$work/err" || code=$?
      [ "$code" = 2 ] || fail "'$words' exited $code, expected 2"
      grep -q "there is no terminal" "$work/err" || fail "'$words' gave no clear message: $(cat "$work/err")"
    done
    shares | grep -q "^PUBLIC " || fail "shares needs no terminal"
    "$admin" share add DEMO WEB --path /public < /dev/null || fail "share add needs no terminal"
    shares | grep -q "^WEB " || fail "the scripted add did not reach the host"
    ;;
  *) echo "unknown scenario $scenario" >&2; exit 2 ;;
esac
echo "PASS ($scenario)"
