#!/usr/bin/env python3
"""Groups the allocation stacks that a benchmark wrote (LR_ALLOC_SITES=FILE) by call site.

usage: scripts/alloc-sites.py FILE [--frames K] [--top N]
A call site is the first K frames (default 2) in the project's own code (engine/, game/, app/, bench/), the
allocator and the standard library skipped. Frames resolve through addr2line, so build with debug info (the ci
preset) to get lines. Example:
  LR_ALLOC_SITES=/tmp/sites.txt build/ci/bench_game_frame_bench --benchmark_filter=Running
  scripts/alloc-sites.py /tmp/sites.txt
"""
import argparse
import collections
import subprocess

OWN = ("/engine/", "/game/", "/app/", "/bench/")
SKIP = ("AllocationCounter.h", "AllocationSites.h")


def read(path):
    stacks, dropped, cur = [], 0, None
    with open(path) as f:
        for line in f:
            kind, *rest = line.split()
            if kind == "N":
                cur = [int(rest[0]), []]
                stacks.append(cur)
            elif kind == "F" and cur is not None:
                cur[1].append((rest[0], rest[1]))
            elif kind == "D":
                dropped = int(rest[0])
    return stacks, dropped


def resolve(stacks):
    wanted = collections.defaultdict(set)
    for _, frames in stacks:
        for mod, off in frames:
            wanted[mod].add(off)
    names = {}
    for mod, offs in wanted.items():
        offs = sorted(offs)
        out = subprocess.run(["addr2line", "-e", mod, "-f", "-C", "-i", "-a", *offs],
                             capture_output=True, text=True).stdout.splitlines()
        chains, cur, i = {}, None, 0
        while i < len(out):
            line = out[i]
            if line.startswith("0x") and all(c in "0123456789abcdefx" for c in line):
                cur = int(line, 16)
                chains[cur] = []
                i += 1
            else:
                chains.setdefault(cur, []).append((line, out[i + 1] if i + 1 < len(out) else "??"))
                i += 2
        for off in offs:
            names[(mod, off)] = chains.get(int(off, 16), [("??", "??")])
    return names


LIBRARY = ("std::", "__gnu_cxx::", "operator new", "alloc_sites::", "alloc_count::", "void std::", "??")


def own(func, where, mod):
    if not where.startswith("??"):
        return any(p in where for p in OWN) and not any(s in where for s in SKIP)
    # no line information (a release build): judge by the module and the function's name
    return "/lib" not in mod and not func.startswith(LIBRARY)


def short(func, where):
    func = func.split("(")[0]
    for p in OWN:
        k = where.find(p)
        if k >= 0:
            where = where[k + 1:]
            break
    return f"{func} [{where.split(' ')[0]}]"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("file")
    ap.add_argument("--frames", type=int, default=2)
    ap.add_argument("--top", type=int, default=40)
    a = ap.parse_args()
    stacks, dropped = read(a.file)
    names = resolve(stacks)
    groups = collections.Counter()
    total = 0
    for count, frames in stacks:
        total += count
        site = []
        for mod, off in frames:
            for func, where in names.get((mod, off), []):
                if own(func, where, mod):
                    site.append(short(func, where))
            if len(site) >= a.frames:
                break
        groups[" <- ".join(site[:a.frames]) or "(outside the project)"] += count
    print(f"{total} allocations in {len(stacks)} stacks" + (f", {dropped} past a full table" if dropped else ""))
    for site, count in groups.most_common(a.top):
        print(f"{count:8d}  {site}")


if __name__ == "__main__":
    main()
