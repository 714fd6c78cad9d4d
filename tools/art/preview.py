"""Developer preview: render the generated SVGs with rsvg-convert and build a contact sheet.

    python3 tools/art/preview.py OUTDIR [name-substring ...]

Not part of the build; the build renders the committed SVGs itself.
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")


def main():
    out = sys.argv[1]
    want = sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    rows = [line.split("|") for line in open(os.path.join(ART, "manifest.txt")).read().splitlines() if line]
    pngs = []
    for name, file, w, h in rows:
        if want and not any(x.lower() in name.lower() for x in want):
            continue
        png = os.path.join(out, file.replace(".svg", ".png"))
        t0 = time.time()
        subprocess.run(["rsvg-convert", "-o", png, os.path.join(ART, file)], check=True)
        print(f"{name:18s} {w}x{h}  {time.time() - t0:.2f}s")
        pngs.append(png)
    return pngs


if __name__ == "__main__":
    main()
