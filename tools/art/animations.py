"""The animated symbols: all frames of one strip in one SVG, laid out in the item's frame grid.

Frame 0 is the still symbol the reels show. The win display cycles the Scatter over frames
1..59 and the Wildcard over frames 1..23, so those ranges are one seamless loop each.
"""

import math

import symbols as Y
from svg import el, fmt, g

FW, FH = 135, 128


def strip(doc, name, columns, count, layers, fw=FW, fh=FH):
    """Stacks the layers of a strip of count frames laid out in columns.

    A layer is either ("same", body): one drawing repeated in every frame, rendered once as a
    pattern (the plaque and everything with heavy filters), or ("each", [body per frame]):
    drawings clipped to their own frame so glows never bleed into a neighbour.
    """
    rows = (count + columns - 1) // columns
    clip = doc.clip(f"{name}-frame-clip", el("rect", x=0, y=0, width=fw, height=fh))
    out = []
    for index, (kind, body) in enumerate(layers):
        if kind == "same":
            paint = doc.pattern(f"{name}-layer{index}", fw, fh, body)
            out.append(el("rect", x=0, y=0, width=columns * fw, height=rows * fh, fill=paint))
        else:
            for i, frame in enumerate(body):
                x, y = (i % columns) * fw, (i // columns) * fh
                out.append(g(g(frame, clip_path=clip), transform=f"translate({x},{y})"))
    return out


# ---- Scatter: a ring of light climbs the pyramid and flares at the summit -----------------------

SCATTER_FRAMES = 60
SCATTER_LOOP = 59  # frames 1..59


def scatter_state(t):
    """(ring height or None, flare, ray turn) at loop time t in [0, 1)."""
    climb_end = 0.62
    ring = t / climb_end if t < climb_end else None
    if t < 0.55:
        flare = 0.0
    elif t < 0.66:
        flare = (t - 0.55) / 0.11
        flare = math.sin(flare * math.pi / 2)
    else:
        flare = math.exp(-(t - 0.66) * 9.0) * (1.0 - (t - 0.66) / 0.34) ** 0.5
    return ring, max(0.0, flare), t * (360.0 / 14)


def scatter_strip(doc):
    states = [(None, 0.0, 0.0)] + [scatter_state((k - 1) / SCATTER_LOOP) for k in range(1, SCATTER_FRAMES)]
    return strip(doc, "scatter", 10, SCATTER_FRAMES, [
        ("same", Y.scatter_static(doc)),
        ("each", [Y.scatter_dynamic(doc, ring, flare, turn) for ring, flare, turn in states]),
    ])


# ---- Wildcard: the glow pulses and a shine sweeps the letters ----------------------------------

WILD_FRAMES = 26
WILD_LOOP = 23  # frames 1..23


def wild_state(t):
    """(glow level, shine x or None, ray turn, glints) at loop time t in [0, 1)."""
    glow = 0.5 - 0.5 * math.cos(2 * math.pi * t)
    shine = None
    if 0.12 <= t <= 0.62:
        shine = 8 + (t - 0.12) / 0.5 * 150
    glints = []
    # A glint flashes on the tablet's corners as the shine leaves it.
    for (x, y, start) in ((116, 47, 0.6), (19, 88, 0.72)):
        k = (t - start) / 0.14
        if 0 < k < 1:
            glints.append((x, y, 4 + 8 * math.sin(k * math.pi), math.sin(k * math.pi)))
    return glow, shine, t * (360.0 / Y.WILD_RAYS), glints


def wild_strip(doc):
    states = [(0.0, None, 0.0, ())] + [wild_state((k - 1) / WILD_LOOP) for k in range(1, WILD_LOOP + 1)]
    # Frames after the loop are never cycled through; they show the still symbol.
    states += [(0.0, None, 0.0, ())] * (WILD_FRAMES - len(states))
    return strip(doc, "wild", 13, WILD_FRAMES, [
        ("same", Y.wild_base(doc)),
        ("each", [Y.wild_light(doc, glow, 0.0 if glow is None else turn) for glow, _, turn, _ in states]),
        ("same", Y.wild_tablet(doc)),
        ("each", [Y.wild_shine(doc, shine, glints) for _, shine, _, glints in states]),
    ])
