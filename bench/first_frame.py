#!/usr/bin/env python3
"""Time from exec to the first presented frame of the real game, over several warm starts.

Starts the game program RUNS times in one throw-away game folder and data folder (a first,
untimed start creates the player's data, so every timed start is a returning player's), each
with --quit-after-first-frame and ZOLBRANT_STARTUP_TRACE set. The program writes
"startup <step> <ns> <cpu ns>" lines: the monotonic clock, and the CPU time of the thread that
wrote the line (for the steps of the start, the program's main thread). The time of each step
is taken from just before the exec. Prints min/median/max of every step, in ms, both as time
since the exec and as main-thread CPU time (which a busy machine disturbs far less).

  bench/first_frame.py build-rel/zolbrant [--runs 15] [--xvfb]
                                                         [--render-driver software]

Without --xvfb the game runs on SDL's dummy video driver; with it, on a private Xvfb display.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
from display import private_display, set_render_driver  # noqa: E402


def start_once(program, game, env):
    started = time.monotonic_ns()
    done = subprocess.run([program, "--quit-after-first-frame"], cwd=game, env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          timeout=120, check=False)
    if done.returncode != 0:
        sys.exit(f"the game exited with status {done.returncode}:\n{done.stderr}")
    steps = {}
    for line in done.stderr.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[0] == "startup":
            steps.setdefault(parts[1], ((int(parts[2]) - started) / 1e6, int(parts[3]) / 1e6))
    if "first-frame" not in steps:
        sys.exit("the game presented no frame (or does not trace its start-up)")
    return steps


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--xvfb", action="store_true", help="run on Xvfb, not the dummy driver")
    parser.add_argument("--render-driver", help="SDL render driver to ask for (e.g. software)")
    args = parser.parse_args()
    program = os.path.realpath(args.program)

    work = tempfile.mkdtemp(prefix="zolbrant-first-frame-")
    try:
        game = os.path.join(work, "game")
        shutil.copytree(os.path.join(ROOT, "game"), game)
        # The renderer is the game's own choice, as for a player, unless --render-driver names one.
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"), SDL_AUDIODRIVER="dummy",
                   ZOLBRANT_STARTUP_TRACE="1")
        set_render_driver(env, args.render_driver)
        with private_display(args.xvfb, env):
            start_once(program, game, env)  # the player's data, and the page cache, warmed
            runs = [start_once(program, game, env) for _ in range(args.runs)]
    finally:
        shutil.rmtree(work, ignore_errors=True)

    order = sorted(runs[0], key=lambda step: runs[0][step][0])
    print(f"{len(runs)} warm starts; ms")
    print(f"{'step':22} {'after exec: min':>16} {'median':>8} {'max':>8}"
          f"   {'main thread CPU: min':>21} {'median':>8} {'max':>8}")
    for step in order:
        wall = [run[step][0] for run in runs if step in run]
        cpu = [run[step][1] for run in runs if step in run]
        print(f"{step:22} {min(wall):16.1f} {statistics.median(wall):8.1f} {max(wall):8.1f}"
              f"   {min(cpu):21.1f} {statistics.median(cpu):8.1f} {max(cpu):8.1f}")


if __name__ == "__main__":
    main()
