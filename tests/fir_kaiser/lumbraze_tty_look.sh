#!/usr/bin/env bash
# LUMBRAZE's parameter form in a real terminal (tmux) reads as the headless
# screen log shows it.
set -euo pipefail
bin=$1
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 0; }
work=$(mktemp -d)
sock="$work/tmux.sock"
trap 'tmux -S "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# The headless reference: the form as it waits on its first field.
mkdir ref && cd ref
printf '10000{Enter}C{Enter}{Down}{Down}{Enter}' > keys
VELKOR_DISPLAY=headless VELKOR_KEYS=keys VELKOR_SCREENS=headless.log "$bin/lumbraze" || true
tail -n 25 headless.log | sed -e 's/[[:space:]]*$//' > ../want.txt
cd ..
grep -q "PARAMETER SPECIFICATIONS FOR BANDPASS FILTER" want.txt

# Captures the pane into $2 until it equals $1: the terminal may still be
# taking the last diff when the awaited text shows.
settle() {
    for _ in $(seq 1 50); do
        tmux -S "$sock" capture-pane -p -t v | sed -e 's/[[:space:]]*$//' > "$2"
        cmp -s "$1" "$2" && return 0
        sleep 0.1
    done
}
wait_for() {  # text, timeout in tenths of a second
    for _ in $(seq 1 "$2"); do
        tmux -S "$sock" capture-pane -p -t v > got.txt 2>/dev/null || true
        grep -qF "$1" got.txt && return 0
        sleep 0.1
    done
    echo "timed out waiting for: $1"; cat got.txt; return 1
}

tmux -S "$sock" new-session -d -s v -x 80 -y 25 "cd '$work' && VELKOR_DISPLAY=tty '$bin/lumbraze'; echo EXITED \$?; sleep 5"
wait_for "Sampling Frequency (Hz) =" 50
tmux -S "$sock" send-keys -t v 1 0 0 0 0 Enter
wait_for "Filter length may be computed" 50
tmux -S "$sock" send-keys -t v C Enter
wait_for "CHOOSE FILTER TYPE" 50
tmux -S "$sock" send-keys -t v Down Down Enter
wait_for "PARAMETER SPECIFICATIONS FOR BANDPASS FILTER" 50
settle want.txt got-trimmed.txt
diff -u want.txt got-trimmed.txt
