#!/usr/bin/env python3
"""CPU time (user + system) of whole commands, side by side.

Runs every command once per round, in turn, for --runs rounds after --warmup
rounds, with standard output to /dev/null, and reads each child's CPU time
from wait4(). Taking turns keeps the commands under the same load, so their
ratios hold even on a busy machine. Prints median and mean CPU time, the
median's ratio to each of the first two commands, and the minor page faults
(pages mapped at once by the program count as faults too).

  cputime.py [--runs N] [--warmup N] NAME=COMMAND ...   (COMMAND split as by sh)
"""
import argparse
import os
import shlex
import statistics
import sys


def run_once(argv):
    # posix_spawn starts the child without copying this interpreter's memory,
    # which would otherwise be charged to the child.
    pid = os.posix_spawnp(argv[0], argv, os.environ,
                          file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"cputime.py: {' '.join(argv)} failed with {status}")
    return usage.ru_utime + usage.ru_stime, usage.ru_minflt


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=300)
    parser.add_argument("--warmup", type=int, default=20)
    parser.add_argument("commands", nargs="+", metavar="NAME=COMMAND")
    args = parser.parse_args()
    named = [c.split("=", 1) for c in args.commands]
    argvs = [shlex.split(cmd) for _, cmd in named]
    for _ in range(args.warmup):
        for argv in argvs:
            run_once(argv)
    cpu = [[] for _ in argvs]
    faults = [[] for _ in argvs]
    for _ in range(args.runs):
        for i, argv in enumerate(argvs):
            t, f = run_once(argv)
            cpu[i].append(t * 1e3)
            faults[i].append(f)
    bases = [statistics.median(times) for times in cpu[:2]]
    width = max(len(name) for name, _ in named)
    against = "".join(f"  / {name[:6]:<6}" for name, _ in named[:2])
    print(f"{'command':<{width}}  median ms  mean ms{against}  page faults")
    for (name, _), times, flt in zip(named, cpu, faults):
        median = statistics.median(times)
        ratios = "".join(f"  {median / base:8.2f}" for base in bases)
        print(f"{name:<{width}}  {median:9.2f}  {statistics.mean(times):7.2f}{ratios}  "
              f"{statistics.median(flt):11.0f}")


if __name__ == "__main__":
    main()
