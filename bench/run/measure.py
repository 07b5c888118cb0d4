#!/usr/bin/env python3
"""Measures a whole headless run of FerrolinBasic beside its two floors on generated stores of the
given sizes, the start-up time, and the store load beside the sqlite3 tool (scripts/bench).

Every figure is the median of interleaved runs: a run of the program, then each floor on the same
store and report, so that a busy moment of the machine falls on both sides alike. CPU is user plus
system time of the process, RSS its peak resident memory, both from wait4().

Usage: measure.py BUILD_DIR [--runs N] [--sizes N ...]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
NOTES = os.path.join(ROOT, "tests", "scenarios", "stores", "notes.sql")
UI_SCRIPT = "type 1015 C:\\out\\report.xml\nkey F12\n"


class Measured:
    def __init__(self, cpu, wall, rss_kb, status):
        self.cpu, self.wall, self.rss_kb, self.status = cpu, wall, rss_kb, status


def measure(argv, env=None, stdin=None, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
    start = time.perf_counter()
    child = subprocess.Popen(argv, env=env, stdin=stdin, stdout=stdout, stderr=stderr)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    return Measured(usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss, child.returncode)


def run_checked(argv, **kwargs):
    result = subprocess.run(argv, **kwargs)
    if result.returncode != 0:
        sys.exit(f"bench: {' '.join(argv)} ended with status {result.returncode}")
    return result


class Bench:
    def __init__(self, build, work, runs):
        self.build, self.work, self.runs = build, work, runs
        self.program = os.path.join(build, "app", "FerrolinBasic")
        self.host = os.path.join(build, "quorvel", "tool", "quorvel-host")
        self.read_floor = os.path.join(build, "bench", "floor", "read-floor")
        self.write_floor = os.path.join(build, "bench", "floor", "write-floor")
        self.schema = run_checked([self.host, "schema"], capture_output=True).stdout

    def make_store(self, accounts):
        """The store of `accounts` accounts, made by the sqlite3 tool from the contract and the
        benchmark company; returns its path."""
        store = os.path.join(self.work, f"store-{accounts}.db")
        with open(os.path.join(HERE, "big-company.sql"), "rb") as f:
            company = f.read()
        with open(NOTES, "rb") as f:
            notes = f.read()
        script = (self.schema + f".parameter set :accounts {accounts}\n".encode() + company + notes)
        run_checked(["sqlite3", store], input=script)
        return store

    def prepare_run(self):
        """The run's folder: C: mapped to it, the program in C:\\prog beside the target's definition
        file, reports in C:\\out."""
        run = os.path.join(self.work, "run")
        shutil.rmtree(run, ignore_errors=True)
        for sub in ("prog", "out", "settings"):
            os.makedirs(os.path.join(run, sub))
        shutil.copy(self.program, os.path.join(run, "prog"))
        for module in os.listdir(os.path.dirname(self.program)):
            if module.endswith(".so"):  # a run-time module of the program, when it has one
                shutil.copy(os.path.join(os.path.dirname(self.program), module),
                            os.path.join(run, "prog"))
        shutil.copy(os.path.join(ROOT, "samples", "VantoroDef.ini"), os.path.join(run, "prog"))
        with open(os.path.join(run, "drives.ini"), "w") as f:
            f.write(f"[Drives]\nC={run},fixed\n")
        with open(os.path.join(run, "ui.script"), "w") as f:
            f.write(UI_SCRIPT)
        return run

    def whole_run(self, run, store):
        report = os.path.join(run, "out", "report.xml")
        if os.path.exists(report):
            os.remove(report)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(FERROLIN_UI="script:" + os.path.join(run, "ui.script"),
                   FERROLIN_DRIVES=os.path.join(run, "drives.ini"), QUORVEL_STORE=store)
        result = measure([os.path.join(run, "prog", "FerrolinBasic")], env=env)
        if result.status != 0 or not os.path.exists(report):
            sys.exit(f"bench: the run on {store} ended with status {result.status}")
        return result, report

    def size(self, accounts):
        store = self.make_store(accounts)
        run = self.prepare_run()
        copy = os.path.join(self.work, "copy.xml")
        runs, reads, writes = [], [], []
        for _ in range(self.runs):
            result, report = self.whole_run(run, store)
            runs.append(result)
            reads.append(measure([self.read_floor, store, "D001"]))
            writes.append(measure([self.write_floor, report, copy]))
        with open(report, "rb") as a, open(copy, "rb") as b:
            if a.read() != b.read():
                sys.exit("bench: the write floor did not write the report's bytes")
        run_cpu = statistics.median([r.cpu for r in runs])
        floor_cpu = (statistics.median([r.cpu for r in reads]) +
                     statistics.median([w.cpu for w in writes]))
        return {
            "accounts": accounts,
            "run_cpu": run_cpu,
            "run_wall": statistics.median([r.wall for r in runs]),
            "read_cpu": statistics.median([r.cpu for r in reads]),
            "write_cpu": statistics.median([w.cpu for w in writes]),
            "ratio": run_cpu / floor_cpu,
            "rss_mb": max(r.rss_kb for r in runs) / 1024,
            "report_mb": os.path.getsize(report) / 1e6,
        }

    def startup(self):
        """Median wall time of `FerrolinBasic --version` and of `quorvel-host schema` beside it."""
        program, host = [], []
        for _ in range(max(self.runs * 10, 20)):
            program.append(measure([self.program, "--version"]).wall)
            host.append(measure([self.host, "schema"]).wall)
        return statistics.median(program), statistics.median(host)

    def load(self, accounts):
        """`quorvel-host load` beside the sqlite3 tool loading BEGIN; + the same fixture + COMMIT;
        (bench/quorvel/load-bench, both fixture shapes), printed as that script prints it."""
        load_bench = os.path.join(ROOT, "bench", "quorvel", "load-bench")
        run_checked([load_bench, self.host, self.work, str(self.runs), str(accounts)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--sizes", type=int, nargs="+", default=[1000, 10000, 100000])
    parser.add_argument("--no-load", action="store_true", help="leave out the store load")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="ferrolin-bench-") as work:
        bench = Bench(os.path.abspath(args.build), work, args.runs)
        print("The read floor's SQL (the engine's own):")
        sql = run_checked([bench.read_floor, "--sql"], capture_output=True, text=True).stdout
        for line in sql.splitlines():
            print("  " + line)
        print(f"\nWhole headless run of FerrolinBasic (medians of {args.runs} interleaved runs)")
        print(f"{'accounts':>9} {'run CPU':>9} {'run wall':>9} {'read floor':>11} "
              f"{'write floor':>12} {'ratio':>6} {'peak RSS':>9} {'report':>8}")
        results = []
        for accounts in args.sizes:
            r = bench.size(accounts)
            results.append(r)
            print(f"{accounts:>9} {r['run_cpu']:>8.3f}s {r['run_wall']:>8.3f}s "
                  f"{r['read_cpu']:>10.3f}s {r['write_cpu']:>11.3f}s {r['ratio']:>6.2f} "
                  f"{r['rss_mb']:>7.1f}MB {r['report_mb']:>6.1f}MB", flush=True)
        by_size = {r["accounts"]: r for r in results}
        if 10000 in by_size and 100000 in by_size:
            print(f"  100k/10k run CPU: {by_size[100000]['run_cpu'] / by_size[10000]['run_cpu']:.1f}x")
        program, host = bench.startup()
        print(f"\nStart-up (median wall): FerrolinBasic --version {program * 1000:.1f} ms, "
              f"quorvel-host schema {host * 1000:.1f} ms")
        if args.no_load:
            return
        largest = results[-1]["accounts"]
        print(f"\nStore load of {largest} accounts beside the sqlite3 tool", flush=True)
        bench.load(largest)


if __name__ == "__main__":
    main()
