#!/usr/bin/env python3
"""CPU the game takes while idle and while its reels spin, on a private Xvfb display.

Starts the game program in a throw-away game folder on Xvfb, with the renderer the game picks
(on a machine without a graphics device, or whose GL rasterises on the CPU, its software
renderer) or the one named, waits for its first frame, then:
  1. idle: once the decoding behind the first screen is done (SETTLE seconds), no input for
     IDLE seconds, with the menu screen's song playing; the CPU time of the game's own threads
     must stay at (about) 0. SDL's sound device thread is reported beside it: it wakes once
     per device buffer (23 ms) whether or not anything sounds, and decodes the playing song a
     block at a time (songs are not held decoded, to keep resident memory low);
  2. spinning: enters the game (SPACE), starts autoplay (A) and reads the process's CPU time
     over SPIN seconds of play, as a percentage of one core;
and prints both with the process's resident memory (now and at its peak). Input goes in
through xdotool.
Exits with status 1 when the idle check fails.

  bench/spin_cpu.py build-rel/zolbrant [--settle 8] [--idle 5] [--spin 20]
                                                       [--render-driver software]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
from display import private_display, set_render_driver, stop  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
# One clock tick over the idle time is the most /proc can tell from 0.
IDLE_LIMIT_TICKS = 1


def name_and_ticks(stat_path):
    """The name and CPU ticks (utime + stime) of a process or thread, from its stat file."""
    with open(stat_path) as stat:
        name, rest = stat.read().split("(", 1)[1].rsplit(")", 1)
    fields = rest.split()
    return name, int(fields[11]) + int(fields[12])


def cpu_ticks(pid):
    return name_and_ticks(f"/proc/{pid}/stat")[1]


def sound_device_thread(name):
    # SDL names its playback thread SDLAudioP<device id>.
    return name.startswith("SDLAudio")


def ticks_by_kind(pid):
    """CPU ticks of the game's own threads and of SDL's sound device thread."""
    own = device = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            name, ticks = name_and_ticks(f"/proc/{pid}/task/{task}/stat")
        except FileNotFoundError:
            continue  # a thread that ended meanwhile
        if sound_device_thread(name):
            device += ticks
        else:
            own += ticks
    return own, device


def idle_ticks_over(pid, seconds):
    """Ticks of the game's own threads, of the sound device thread, and the seconds measured.
    A thread that ends within the span is not counted."""
    before_own, before_device = ticks_by_kind(pid)
    before = time.monotonic()
    time.sleep(seconds)
    after_own, after_device = ticks_by_kind(pid)
    return after_own - before_own, after_device - before_device, time.monotonic() - before


def resident_mb(pid, field):
    """VmRSS (resident now) or VmHWM (the most it has been), in MB."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return 0.0


def cpu_over(pid, seconds):
    before_ticks, before = cpu_ticks(pid), time.monotonic()
    time.sleep(seconds)
    return cpu_ticks(pid) - before_ticks, time.monotonic() - before


def press(env, key):
    # Xvfb has no window manager: the game's window is focused by hand before each key.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Zolbrant",
                    "windowfocus", "--sync", "key", key], env=env, check=True, timeout=30,
                   stdout=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--settle", type=float, default=8.0,
                        help="seconds for the start-up's background decoding to finish")
    parser.add_argument("--idle", type=float, default=5.0)
    parser.add_argument("--spin", type=float, default=20.0)
    parser.add_argument("--render-driver", help="SDL render driver to ask for (e.g. software)")
    args = parser.parse_args()
    if shutil.which("xdotool") is None:
        sys.exit("xdotool is not installed (apt-get install xdotool)")
    program = os.path.realpath(args.program)

    work = tempfile.mkdtemp(prefix="zolbrant-spin-cpu-")
    game_process = None
    try:
        game = os.path.join(work, "game")
        shutil.copytree(os.path.join(ROOT, "game"), game)
        # The renderer is the game's own choice, as for a player, unless --render-driver names one.
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"), SDL_AUDIODRIVER="dummy",
                   ZOLBRANT_STARTUP_TRACE="1")
        with private_display(True, env):
            set_render_driver(env, args.render_driver)
            game_process = subprocess.Popen([program], cwd=game, env=env, text=True,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            for line in game_process.stderr:
                if line.startswith("startup first-frame"):
                    break
            else:
                sys.exit("the game ended before its first frame")
            time.sleep(args.settle)  # the pictures and sounds decoded behind the first screen

            idle_ticks, device_ticks, idle_seconds = idle_ticks_over(game_process.pid, args.idle)
            press(env, "space")
            press(env, "a")
            time.sleep(2.0)  # autoplay under way
            spin_ticks, spin_seconds = cpu_over(game_process.pid, args.spin)
            resident = resident_mb(game_process.pid, "VmRSS")
            peak = resident_mb(game_process.pid, "VmHWM")
            press(env, "a")
    finally:
        if game_process is not None and game_process.poll() is None:
            stop(game_process, 30)
        shutil.rmtree(work, ignore_errors=True)

    idle_percent = 100 * idle_ticks / TICKS / idle_seconds
    spin_percent = 100 * spin_ticks / TICKS / spin_seconds
    device_percent = 100 * device_ticks / TICKS / idle_seconds
    print(f"idle:     {idle_percent:6.2f}% of one core"
          f" ({idle_ticks} ticks in {idle_seconds:.1f} s, the game's own threads)")
    print(f"          {device_percent:6.2f}% of one core"
          f" ({device_ticks} ticks, SDL's sound device thread)")
    print(f"spinning: {spin_percent:6.2f}% of one core ({spin_ticks} ticks in {spin_seconds:.1f} s,"
          " autoplay)")
    print(f"resident memory after the spins: {resident:.1f} MB (peak {peak:.1f} MB)")
    if idle_ticks > IDLE_LIMIT_TICKS:
        print("idle check FAILED: the game takes CPU while nothing happens", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
