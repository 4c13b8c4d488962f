#!/bin/sh
# Starts a program from a copy of the program folder under a temporary
# directory, sends it a termination signal once it takes such signals, and
# checks that it ends promptly through its own ending: it exits by itself
# with 128 + the signal's number, where a process the signal kills outright
# gives the same number to the shell but no exit of its own. Corvane's ending
# also removes a QR page that an earlier run left beside it, which a process
# killed by the signal leaves there.
#   ends_on_signal.sh <program folder> <program, relative to the folder> <signal name> <its number>
set -u
folder=$1
program=$2
signal=$3
number=$4
temporary=$(mktemp -d) || exit 1
pid=
watcher=
# A program still running at the end is killed, and its watcher waited for,
# before the temporary directory goes.
finish() {
    if [ -n "$watcher" ]; then
        [ -z "$pid" ] && [ -s "$temporary/ended.pid" ] && pid=$(cat "$temporary/ended.pid")
        if [ -n "$pid" ]; then
            kill -s KILL "$pid" 2>/dev/null
        else
            kill "$watcher" 2>/dev/null
        fi
        wait "$watcher" 2>/dev/null
    fi
    rm -rf "$temporary"
}
trap finish EXIT
copy=$temporary/Corvane
cp -al "$folder" "$copy" 2>/dev/null || { rm -rf "$copy"; cp -a "$folder" "$copy"; } || exit 1
rm -f "$copy/preferences.vqr" "$copy/QR.html"
qrPage=
if [ "$program" = corvane ]; then
    qrPage=$copy/QR.html
    echo "<html></html>" >"$qrPage" || exit 1
fi
# Whatever the program writes of its own goes under the temporary directory.
mkdir "$temporary/tmp" || exit 1
TMPDIR=$temporary/tmp
export TMPDIR

# The program runs as the child of a small watcher that writes the child's
# process ID, waits for it and writes how it ended: "exit N" when it ended
# itself, "signal N" when a signal killed it.
perl -e '
    my ($state, @program) = @ARGV;
    my $pid = fork;
    die "fork: $!\n" unless defined $pid;
    if ($pid == 0) { exec { $program[0] } @program; exit 127 }
    open(my $out, ">", "$state.pid.part") or die "$!\n";
    print $out "$pid\n";
    close($out);
    rename("$state.pid.part", "$state.pid");
    waitpid($pid, 0);
    my $how = ($? & 127) ? "signal " . ($? & 127) : "exit " . ($? >> 8);
    open($out, ">", "$state.part") or die "$!\n";
    print $out "$how\n";
    close($out);
    rename("$state.part", $state);
' "$temporary/ended" "$copy/$program" &
watcher=$!

# Bounded waits: up to the given tenths of a second for a condition.
waitFor() {
    limit=$1
    shift
    waited=0
    while ! "$@"; do
        [ "$waited" -ge "$limit" ] && return 1
        sleep 0.1
        waited=$((waited + 1))
    done
    return 0
}
pidWritten() { [ -s "$temporary/ended.pid" ]; }
# The program takes termination signals once it has installed its handler:
# SIGTERM (15, bit 14) is then among the signals its process catches.
takesSignals() {
    caught=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)
    [ -n "$caught" ] || return 1
    low=${caught#????????}
    [ $((0x$low & 0x4000)) -ne 0 ]
}
hasEnded() { [ -s "$temporary/ended" ]; }

if ! waitFor 100 pidWritten; then
    echo "the program did not start"
    exit 1
fi
pid=$(cat "$temporary/ended.pid")
if ! waitFor 300 takesSignals; then
    if hasEnded; then
        echo "the program ended before it took signals: $(cat "$temporary/ended")"
    else
        echo "the program did not come to take termination signals within 30 s"
    fi
    exit 1
fi
kill -s "$signal" "$pid" || { echo "the program was not running"; exit 1; }
if ! waitFor 200 hasEnded; then
    echo "still running 20 s after SIG$signal"
    exit 1
fi
wait "$watcher"
watcher=
ended=$(cat "$temporary/ended")
expected="exit $((128 + number))"
status=0
if [ "$ended" != "$expected" ]; then
    echo "after SIG$signal the program ended with \"$ended\", expected \"$expected\""
    status=1
fi
if [ -n "$qrPage" ] && [ -e "$qrPage" ]; then
    echo "after SIG$signal the earlier QR page is still beside the program"
    status=1
fi
exit "$status"
