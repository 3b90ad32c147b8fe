#!/usr/bin/env bash
# Run after every other test: fails when a process started by the suite is still running
# (an X server, a bus, a window manager, Orca, the game), and ends it. Each test, and so each
# process it starts, carries TRABADILLO_SUITE (the build's own random mark) in its environment.
set -uo pipefail
[ -n "${TRABADILLO_SUITE:-}" ] || { echo "SKIP: not run by the suite (no TRABADILLO_SUITE)"; exit 77; }

# This check's own ancestors (ctest, and whatever started it with the same environment).
ancestors=" "
pid=$$
while [ "$pid" -gt 1 ] 2>/dev/null; do
    ancestors+="$pid "
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || break
    stat=${stat##*) }  # after the command's name, which may hold spaces
    read -r _ pid _ <<<"$stat"
done

candidates=(/proc/[0-9]*/environ)  # listed before any command of this check starts
left=()
for environ in "${candidates[@]}"; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [[ $ancestors == *" $pid "* ]] && continue
    grep -qzxF -- "TRABADILLO_SUITE=$TRABADILLO_SUITE" "$environ" 2>/dev/null && left+=("$pid")
done
[ ${#left[@]} -eq 0 ] && { echo "no process of the suite left running"; exit 0; }

echo "FAIL: still running after the suite:" >&2
for pid in "${left[@]}"; do
    echo "  $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
done
kill "${left[@]}" 2>/dev/null
sleep 1
kill -9 "${left[@]}" 2>/dev/null
exit 1
