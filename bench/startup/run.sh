#!/usr/bin/env bash
# Start-up cost of the real Game executable against the floor (a program that sends the main-loop
# message straight to the framework's instance) and an empty static C program. Builds what it needs,
# then prints one table: user-space instructions (callgrind), the instructions from entering main to
# the main-loop call, median wall time (hyperfine), median peak memory (GNU time), and Game / floor.
#
#   bash bench/startup/run.sh [build-folder]     (default: build/, the default preset's)
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
wall_rounds=5        # hyperfine rounds, the three programs interleaved to even out drift
wall_runs=400        # runs of each program per round
memory_runs=21       # runs of each program under /usr/bin/time

# --- tools -----------------------------------------------------------------------------------------
missing=()
command -v valgrind >/dev/null || missing+=(valgrind)
command -v hyperfine >/dev/null || missing+=(hyperfine)
[[ -x /usr/bin/time ]] || missing+=(time)
if ((${#missing[@]})); then
    if ((EUID != 0)); then
        echo "run.sh needs the Debian packages: ${missing[*]} (apt-get install ${missing[*]})" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# --- build -----------------------------------------------------------------------------------------
if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake --preset default -B "$build" >/dev/null
fi
cmake --build "$build" --target startup_bundle startup_floor startup_empty_static >/dev/null

game=$build/bench/startup/Game.app/Game
floor=$build/bench/startup/startup_floor
empty=$build/bench/startup/empty_static
programs=("$game" "$floor" "$empty")
names=("Game (launcher)" "floor" "empty static C")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- instructions ----------------------------------------------------------------------------------
count_instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" "$@" >/dev/null 2>&1
    awk '/^totals:/ { print $2 }' "$work/callgrind"
}
# Collection toggles on entering main and off again inside the framework's main-loop method: the count
# is main's inclusive cost minus the main loop's, the program's own code up to the loop.
count_main_to_loop() {
    count_instructions --toggle-collect=main '--toggle-collect=*::runUIApplicationMain>::call(*' "$1"
}
instructions=()
main_lazy=()
main_bound=()
for i in "${!programs[@]}"; do
    instructions[i]=$(count_instructions "${programs[$i]}")
done
# With lazy binding main also pays the dynamic loader for each first call through the PLT; with
# LD_BIND_NOW that is paid before main, and what is left is the program's own instructions.
for i in 0 1; do
    main_lazy[i]=$(count_main_to_loop "${programs[$i]}")
    main_bound[i]=$(LD_BIND_NOW=1 count_main_to_loop "${programs[$i]}")
done

# --- wall time -------------------------------------------------------------------------------------
for round in $(seq "$wall_rounds"); do
    hyperfine --shell=none --style=none --warmup 50 --runs "$wall_runs" \
        --export-json "$work/wall.$round.json" "${programs[@]}" >/dev/null 2>"$work/hyperfine.log" ||
        { cat "$work/hyperfine.log" >&2; exit 1; }
done
# The median over every run of all rounds, from hyperfine's per-run "times" arrays.
median_wall_us() {
    awk -v command="$1" '
        /"command":/ { current = index($0, "\"" command "\"") > 0 }
        /"times":/   { inside = current; next }
        inside && /\]/ { inside = 0 }
        inside { gsub(/[ ,]/, ""); print $0 * 1e6 }' "$work"/wall.*.json |
        sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
wall=()
for i in "${!programs[@]}"; do
    wall[i]=$(median_wall_us "${programs[$i]}")
done

# --- peak memory -----------------------------------------------------------------------------------
median_max_rss_kib() {
    for _ in $(seq "$memory_runs"); do
        /usr/bin/time -f %M -o "$work/rss" "$1" >/dev/null
        cat "$work/rss"
    done | sort -n | awk '{ v[NR] = $1 } END { print v[(NR + 1) / 2] }'
}
rss=()
for i in "${!programs[@]}"; do
    rss[i]=$(median_max_rss_kib "${programs[$i]}")
done

# --- table -----------------------------------------------------------------------------------------
thousands() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit ? "met" : "MISSED") }'; }

instruction_ratio=$(ratio "${instructions[0]}" "${instructions[1]}")
wall_ratio=$(ratio "${wall[0]}" "${wall[1]}")
rss_above=$((rss[0] - rss[1]))

echo
printf '%-16s %13s %16s %16s %13s %12s\n' "" "instructions" "main to loop," "main to loop," "median wall" "peak RSS"
printf '%-16s %13s %16s %16s %13s %12s\n' "" "" "lazy binding" "LD_BIND_NOW=1" "" ""
for i in "${!programs[@]}"; do
    printf '%-16s %13s %16s %16s %10.1f us %8s KiB\n' "${names[$i]}" "$(thousands "${instructions[$i]}")" \
        "$(thousands "${main_lazy[$i]:--}")" "$(thousands "${main_bound[$i]:--}")" "${wall[$i]}" \
        "$(thousands "${rss[$i]}")"
done
printf '%-16s %13s %16s %16s %13s %8s KiB\n' "Game / floor" "$instruction_ratio" "" "" "$wall_ratio" "+$rss_above"
echo
echo "Targets: Game / floor <= 1.02 in instructions: $(verdict "$instruction_ratio" 1.02);" \
    "<= 1.05 in median wall time: $(verdict "$wall_ratio" 1.05);"
echo "  launcher's own code (Game, main to loop, lazy binding) <= 15,000: $(verdict "${main_lazy[0]}" 15000);" \
    "peak RSS <= floor + 256 KiB: $(verdict "$rss_above" 256)."
echo "(${wall_rounds} x ${wall_runs} timed runs and ${memory_runs} memory runs of each program.)"
