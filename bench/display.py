"""The display the measurement scripts run the game on: SDL's dummy driver or a private Xvfb."""
import contextlib
import os
import shutil
import subprocess


def set_render_driver(env, name):
    """The game picks its renderer as for a player, unless a driver is named."""
    env.pop("SDL_RENDER_DRIVER", None)
    if name:
        env["SDL_RENDER_DRIVER"] = name


def stop(process, timeout):
    """Asks a process to end, and makes it end when it has not after timeout seconds."""
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


@contextlib.contextmanager
def private_display(use_xvfb, env):
    """Sets env up for the display asked for; with use_xvfb, runs Xvfb for as long as needed."""
    if not use_xvfb:
        env["SDL_VIDEODRIVER"] = "dummy"
        yield
        return
    if shutil.which("Xvfb") is None:
        raise SystemExit("Xvfb is not installed (apt-get install xvfb)")
    read_end, write_end = os.pipe()
    # Xvfb picks a free display number itself and writes it to the descriptor given.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise SystemExit("Xvfb did not start")
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("WAYLAND_DISPLAY", None)
        env["DISPLAY"] = ":" + number
        yield
    finally:
        stop(server, 10)
