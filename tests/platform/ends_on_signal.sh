#!/bin/sh
# Starts a program from a copy of the program folder under a temporary
# directory, sends it a termination signal once it runs, and checks that it
# ends promptly with 128 + the signal's number.
#   ends_on_signal.sh <program folder> <program, relative to the folder> <signal name> <its number>
set -u
folder=$1
program=$2
signal=$3
number=$4
temporary=$(mktemp -d) || exit 1
trap 'rm -rf "$temporary"' EXIT
copy=$temporary/Corvane
cp -al "$folder" "$copy" 2>/dev/null || { rm -rf "$copy"; cp -a "$folder" "$copy"; } || exit 1
rm -f "$copy/preferences.vqr"

"$copy/$program" &
pid=$!
# Let it open its window and reach its event loop.
sleep 2
kill -s "$signal" "$pid" || { echo "the program was not running"; exit 1; }
waited=0
while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 50 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
if kill -0 "$pid" 2>/dev/null; then
    echo "still running 5 s after SIG$signal"
    kill -s KILL "$pid"
    exit 1
fi
wait "$pid"
code=$?
expected=$((128 + number))
if [ "$code" -ne "$expected" ]; then
    echo "ended with $code, expected $expected"
    exit 1
fi
