"""Writes every picture of the game as an SVG file, plus the manifest the build reads.

    python3 tools/art/generate.py [OUTDIR]      (default: assets/art)

The manifest has one line per picture: name|file|width|height. The build renders each SVG
with rsvg-convert at that size and embeds the PNG in the program.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pictures  # noqa: E402


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "art")
    out = os.path.normpath(out)
    os.makedirs(out, exist_ok=True)
    lines = []
    for item in pictures.ITEMS:
        doc_text = item.build()
        path = os.path.join(out, item.file)
        with open(path, "w", encoding="utf-8") as f:
            f.write(doc_text)
        lines.append(f"{item.name}|{item.file}|{item.width}|{item.height}")
    with open(os.path.join(out, "manifest.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"wrote {len(lines)} pictures to {out}")


if __name__ == "__main__":
    main()
