#!/usr/bin/env bash
# The quantizer's hexadecimal listing in a real terminal (tmux): the pane
# must read as the headless screen log shows the same page.
set -euo pipefail
bin=$1
data=$2
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 0; }
work=$(mktemp -d)
sock="$work/tmux.sock"
trap 'tmux -S "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
cp "$data/ELLIP16B.FDF" .
printf 'DataFileName = "C:\\ELLIP16B.FDF"\nPrinterType = "EPSON"\n' > block.txt

# The headless reference: the script ends while the first page waits.
mkdir ref && cp ELLIP16B.FDF block.txt ref/ && cd ref
printf '112{Enter}4{Enter}' > keys
VELKOR_BLOCKFEED=block.txt VELKOR_BLOCKFEED_TO=kestavin VELKOR_DISPLAY=headless VELKOR_KEYS=keys \
    VELKOR_SCREENS=headless.log "$bin/blockfeed" || true
tail -n 25 headless.log > ../want.txt
cd ..
grep -q "E( 4)" want.txt

wait_for() {  # text, timeout in tenths of a second
    for _ in $(seq 1 "$2"); do
        tmux -S "$sock" capture-pane -p -t v > got.txt 2>/dev/null || true
        grep -qF "$1" got.txt && return 0
        sleep 0.1
    done
    echo "timed out waiting for: $1"; cat got.txt; return 1
}
settle() {  # the terminal may still be taking the last diff
    for _ in $(seq 1 50); do
        tmux -S "$sock" capture-pane -p -t v | sed -e 's/[[:space:]]*$//' > "$2"
        cmp -s "$1" "$2" && return 0
        sleep 0.1
    done
}

tmux -S "$sock" new-session -d -s v -x 80 -y 25 \
    "cd '$work' && VELKOR_BLOCKFEED=block.txt VELKOR_BLOCKFEED_TO=kestavin VELKOR_DISPLAY=tty VELKOR_STOP_AT=VELKOR25 '$bin/blockfeed'; echo EXITED \$?; sleep 5"
wait_for "QUANTIZING OF COEFFICIENTS IN FILE ELLIP16B.FDF" 50
tmux -S "$sock" send-keys -t v 1
wait_for "Wordlength" 50
tmux -S "$sock" send-keys -t v 1 2 Enter
sleep 0.3
tmux -S "$sock" send-keys -t v 4
wait_for "SELECT OUTPUT DEVICE" 50
tmux -S "$sock" send-keys -t v Enter
wait_for "ESC to stop...any other key to continue" 50
settle want.txt got-trimmed.txt
diff -u want.txt got-trimmed.txt
# Esc ends the listing at its pause; Esc at the menu leaves for the shell.
tmux -S "$sock" send-keys -t v Escape
wait_for "STORE - quantized coefficients" 50
tmux -S "$sock" send-keys -t v Escape
wait_for "EXITED 0" 50
