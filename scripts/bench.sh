#!/usr/bin/env bash
# Builds the 5, 30 and 120 MB synthetic dictionaries once, runs every benchmark and prints the table of
# the window's figures beside cat and grep, with their ratios.
#   TAMILDICT_BENCH_DIR    where the data folders go (default: $TMPDIR or /tmp, then tamildict-bench)
#   TAMILDICT_BENCH_SIZES  the store sizes in MB (default: "5 30 120")
#   TAMILDICT_BENCH_JOBS   build parallelism (default: 6)
#   TAMILDICT_BENCH_BUILD  the Release build folder (default: build-rel)
# With --prepare it only builds the data folders. A folder is rebuilt when the generated store, the
# encoder, the page builder or the scramble tables changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${TAMILDICT_BENCH_DIR:-${TMPDIR:-/tmp}/tamildict-bench}
sizes=${TAMILDICT_BENCH_SIZES:-"5 30 120"}
jobs=${TAMILDICT_BENCH_JOBS:-6}
build=${TAMILDICT_BENCH_BUILD:-$root/build-rel}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAMILDICT_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null
mkdir -p "$work"

# A data folder per size, rebuilt only when the generated store or the data tools changed.
make_folder() {
    local mb=$1 folder="$work/$1mb"
    mkdir -p "$folder"
    "$build/tools/gensynth" "$work/store-$mb.txt" "$mb" 1
    local stamp
    stamp=$(cat "$work/store-$mb.txt" "$root"/tools/DictionaryEncoder*.{cpp,h} "$root"/tools/PageIndexBuilder.{cpp,h} \
        "$root"/browser/Page*.{cpp,h} "$root"/datafiles/DataFile.cpp "$root"/datafiles/TextStoreTables.cpp |
        md5sum | cut -d' ' -f1)
    if [ "$(cat "$folder/.stamp" 2>/dev/null)" != "$stamp" ]; then
        echo "building the $mb MB dictionary in $folder" >&2
        rm -rf "$folder" && mkdir -p "$folder"
        "$build/tools/dictbuild" "$work/store-$mb.txt" "$folder"
        "$build/tools/buildpages" "$folder"
        cp -r "$build"/data/Data*.txt "$build"/data/*.wav "$build"/data/TamFont "$folder"/
        echo "$stamp" > "$folder/.stamp"
    fi
    # Neither option; fonts taken as installed, so no installation runs.
    printf '0 0 0 0 1 0 1 1' > "$folder/File90.txt"
    cp "$build"/data/File42.txt "$build"/data/File43.txt "$folder"/
}

if [ "${1:-}" = "--prepare" ]; then
    for mb in $sizes; do make_folder "$mb"; done
    exit 0
fi

results="$work/results"
mkdir -p "$results"
for mb in $sizes; do
    make_folder "$mb"
    for program in bench_window bench_qtwindow; do
        [ -x "$build/bench/$program" ] || continue
        echo "running $program at $mb MB" >&2
        # The peak memory of one program life is measured in a process of its own.
        TAMILDICT_BENCH_DATA="$work/${mb}mb" QT_QPA_PLATFORM=offscreen "$build/bench/$program" \
            --benchmark_filter='-Window_TheSearchesPeakMemory' \
            --benchmark_out="$results/$program-$mb.json" --benchmark_out_format=json >&2
        TAMILDICT_BENCH_DATA="$work/${mb}mb" QT_QPA_PLATFORM=offscreen "$build/bench/$program" \
            --benchmark_filter='Window_TheSearchesPeakMemory' \
            --benchmark_out="$results/$program-$mb-memory.json" --benchmark_out_format=json >&2
    done
done
# The component benchmarks make their own 30 MB store.
for program in "$build"/bench/bench_*; do
    case "$(basename "$program")" in bench_window|bench_qtwindow) continue ;; esac
    echo "running $(basename "$program")" >&2
    "$program" --benchmark_out="$results/$(basename "$program").json" --benchmark_out_format=json >&2
done

python3 - "$results" $sizes <<'PY'
import json, os, sys
results, sizes = sys.argv[1], sys.argv[2:]
def load(program, mb):
    found = {}
    for suffix in ("", "-memory"):
        path = os.path.join(results, f"{program}-{mb}{suffix}.json")
        if os.path.exists(path):
            found.update({b["name"].split("/")[0]: b for b in json.load(open(path))["benchmarks"]})
    return found
runs = {(p, mb): load(p, mb) for p in ("bench_window", "bench_qtwindow") for mb in sizes}
def get(p, mb, name, key="median_ms"):
    b = runs[(p, mb)].get(name)
    return None if b is None or key not in b else b[key]
rows = [
    ("data files decoded into the store and index", "bench_window", "Window_DecodeStoreAndIndex", "Anchor_Cat", "cat", 2),
    ("program start to first idle, headless", "bench_window", "Window_StartToIdle", "Anchor_Cat", "cat", 4),
    ("program start to first idle, Qt offscreen", "bench_qtwindow", "Window_StartToIdle", "Anchor_Cat", "cat", 4),
    ("English \"the\", whole word, headless", "bench_window", "Window_EnglishTheWhole", "Anchor_GrepTheWhole", "grep -F -c -i -w", 2),
    ("English \"the\", whole word, Qt", "bench_qtwindow", "Window_EnglishTheWhole", "Anchor_GrepTheWhole", "grep -F -c -i -w", 2),
    ("English \"the\", partial, headless", "bench_window", "Window_EnglishThePartial", "Anchor_GrepThePartial", "grep -F -c", 2),
    ("English \"the\", partial, Qt", "bench_qtwindow", "Window_EnglishThePartial", "Anchor_GrepThePartial", "grep -F -c", 2),
    ("Tamil glyph pair (EXTENDEDSEARCH, Partial), headless", "bench_window", "Window_TamilPair", "Anchor_GrepTamilPair", "grep -F -c", 2),
    ("Tamil glyph pair (EXTENDEDSEARCH, Partial), Qt", "bench_qtwindow", "Window_TamilPair", "Anchor_GrepTamilPair", "grep -F -c", 2),
    ("a word not in the dictionary (sound-alike retries), headless", "bench_window", "Window_MissingWord", None, None, 50),
    ("a word not in the dictionary (sound-alike retries), Qt", "bench_qtwindow", "Window_MissingWord", None, None, 50),
    ("headword look-up (Whole option), headless", "bench_window", "Window_HeadwordLookUp", None, None, 10),
    ("headword look-up (Whole option), Qt", "bench_qtwindow", "Window_HeadwordLookUp", None, None, 10),
]
def fmt(x, unit=" ms"):
    return "-" if x is None else (f"{x:,.1f}{unit}" if x < 100 else f"{x:,.0f}{unit}")
for mb in sizes:
    print(f"\n### {mb} MB store\n")
    print("| measure | now | listed | anchor | ratio | goal |")
    print("|---|---|---|---|---|---|")
    for label, p, name, anchor, anchor_label, goal in rows:
        t = get(p, mb, name)
        if t is None:
            continue
        listed = get(p, mb, name, "listed")
        listed = "-" if listed is None else f"{int(listed):,}"
        if anchor:
            a = get(p, mb, anchor)
            lines = get(p, mb, anchor, "lines")
            al = f"{anchor_label} {fmt(a)}" + (f" ({int(lines):,} lines)" if lines is not None else "")
            ratio = f"{t / a:.1f}×" if a else "-"
            ok = "ok" if a and t / a <= goal else "MISSED"
            print(f"| {label} | {fmt(t)} | {listed} | {al} | {ratio} | ≤ {goal}× {ok} |")
        else:
            ok = "ok" if t <= goal else "MISSED"
            print(f"| {label} | {fmt(t)} (median) | {listed} | - | - | ≤ {goal} ms {ok} |")
    for p, where in (("bench_window", "headless"), ("bench_qtwindow", "Qt")):
        peak = get(p, mb, "Window_TheSearchesPeakMemory", "peak_MiB")
        store = get(p, mb, "Window_TheSearchesPeakMemory", "store_MiB")
        if peak and store:
            ok = "ok" if peak / store <= 3 else "MISSED"
            print(f"| peak memory after the \"the\" searches, {where} | {peak:.0f} MiB | - | store {store:.0f} MiB | {peak / store:.1f}× | ≤ 3× {ok} |")
PY
