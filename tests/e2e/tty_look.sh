#!/usr/bin/env bash
# The tty front end in a real terminal (tmux): the title screen must read as
# the headless screen log shows it, the keys must reach the program through
# a chain and back, and a terminal smaller than 80x25 gets a clear message.
set -euo pipefail
bin=$1
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 0; }
work=$(mktemp -d)
sock="$work/tmux.sock"
trap 'tmux -S "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# The headless reference.
mkdir ref && cd ref
printf '' > keys
VELKOR_DISPLAY=headless VELKOR_KEYS=keys VELKOR_SCREENS=headless.log "$bin/velkor25" || true
sed -n '2,26p' headless.log > ../want.txt
cd ..

wait_for() {  # text, timeout in tenths of a second
    for _ in $(seq 1 "$2"); do
        tmux -S "$sock" capture-pane -p -t v > got.txt 2>/dev/null || true
        grep -qF "$1" got.txt && return 0
        sleep 0.1
    done
    echo "timed out waiting for: $1"; cat got.txt; return 1
}

# Captures the pane into $2 until it equals $1: the terminal may still be
# taking the last diff when the awaited text shows.
settle() {
    for _ in $(seq 1 50); do
        tmux -S "$sock" capture-pane -p -t v | sed -e 's/[[:space:]]*$//' > "$2"
        cmp -s "$1" "$2" && return 0
        sleep 0.1
    done
}

tmux -S "$sock" new-session -d -s v -x 80 -y 25 "cd '$work' && VELKOR_DISPLAY=tty '$bin/velkor25'; echo EXITED \$?; sleep 5"
wait_for "Enter one of the above drive letters" 50
settle want.txt got-trimmed.txt
diff -u want.txt got-trimmed.txt
# Through the set-up to the menu, then out through the exit question.
tmux -S "$sock" send-keys -t v c Enter
wait_for "Directory ?" 50
tmux -S "$sock" send-keys -t v Enter
wait_for "Creating FILES.INX" 50
tmux -S "$sock" send-keys -t v Enter
wait_for "SELECT GRAPHICS PRINTER TYPE" 50
tmux -S "$sock" send-keys -t v Down Enter
wait_for "Compare Designs IIR+FIR" 50
tmux -S "$sock" send-keys -t v Right
wait_for "Quantize" 50
tmux -S "$sock" send-keys -t v Escape
wait_for "EXIT VELKOR ?" 50
tmux -S "$sock" send-keys -t v Down Enter
wait_for "EXITED 0" 50
grep -q HPLASER VELKOR25.CFG
tmux -S "$sock" kill-session -t v

tmux -S "$sock" new-session -d -s v -x 70 -y 20 "cd '$work' && VELKOR_DISPLAY=tty '$bin/velkor25'; echo EXITED \$?; sleep 5"
wait_for "this one is 70 x 20." 50
tmux -S "$sock" send-keys -t v Escape
sleep 0.2
tmux -S "$sock" send-keys -t v Down Enter
wait_for "EXITED 0" 50
# SIGTERM while the program waits: the terminal comes back cooked and off
# the alternate screen.
tmux -S "$sock" kill-session -t v 2>/dev/null || true
mkdir -p "$work/term" && cd "$work/term"
tmux -S "$sock" new-session -d -s v -x 80 -y 25 \
    "cd '$work/term' && sh -c 'echo \$\$ > pid; exec env VELKOR_DISPLAY=tty $bin/velkor25'; echo AFTER \$?; stty -a | tr ' ' '\n' | grep -x -e icanon -e echo | tr '\n' ' '; echo END; sleep 5"
wait_for "Enter one of the above drive letters" 50
kill -TERM "$(cat "$work/term/pid")"
wait_for "AFTER 143" 50
wait_for "icanon echo END" 50
if grep -q "drive letters" got.txt; then echo "the alternate screen was not left"; exit 1; fi
cd "$work"

# The menu with a pull-down and the file picker are looked at through the
# helper set (tty_look_test.cpp), as every program's walks are.
echo "tty look: passed"
