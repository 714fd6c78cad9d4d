"""The carved stone plaque every symbol sits on, so the reels read as one set."""

import style as S
from svg import el, g, fmt, polar, rounded_rect_path

W, H = 135, 128

# Field colours by accent: (light, mid, dark) of the recessed field behind the figure.
FIELDS = {
    "jade": ("#1E5A48", "#123A30", "#0A211C"),
    "turq": ("#1E5A66", "#113A44", "#0A2028"),
    "terra": ("#6A3024", "#45201A", "#26120F"),
    "bone": ("#5E5648", "#3D372E", "#221F1A"),
    "gold": ("#6A4E18", "#45320E", "#261B07"),
    "dusk": ("#4A2C5A", "#2A1838", "#150C1E"),
    "stone": ("#4A4350", "#2E2835", "#19151E"),
    "ember": ("#6A2020", "#40141A", "#220A0E"),
}

# Inlay line colour of each accent.
INLAY = {
    "jade": S.JADE, "turq": S.TURQ, "terra": S.TERRA, "bone": S.BONE, "gold": S.GOLD,
    "dusk": "#9A6CC0", "stone": S.STONE_HI, "ember": S.EMBER,
}


def field_paint(doc, accent):
    hi, mid, lo = FIELDS[accent]
    return doc.radial(f"field-{accent}", [(0, hi), (0.6, mid), (1, lo)], 42, 38, 72)


def tile(doc, accent="stone", rim="stone", motif=True):
    """The plaque at (0, 0)..(135, 128).

    rim: "stone" for the low symbols, "bronze" adds a thin gold trim, "gold" makes the whole rim gold,
    so richer symbols carry more gold.
    """
    parts = [el("rect", x=0, y=0, width=W, height=H, fill=S.OBSIDIAN)]
    plaque = rounded_rect_path(2, 2, W - 4, H - 4, 9)
    if rim == "gold":
        rim_paint = S.gold(doc, "d")
    else:
        rim_paint = S.stone(doc, "d")
    parts.append(g(el("path", d=plaque, fill=rim_paint),
                   filter=S.bevel(doc, depth=4.0, soft=2.6, shine=0.55 if rim == "gold" else 0.35)))
    if rim != "gold":
        parts.append(el("path", d=plaque, fill="#808080",
                        filter=S.grain(doc, "grain-rim", seed=11, freq=0.9, dark=0.25, light=0.08)))
    if rim == "bronze":
        parts.append(el("path", d=rounded_rect_path(6.5, 6.5, W - 13, H - 13, 7), fill="none",
                        stroke=S.gold(doc, "d"), stroke_width=2.2))
    # Recessed field.
    field = rounded_rect_path(10, 10, W - 20, H - 20, 6)
    parts.append(g(el("path", d=field, fill=field_paint(doc, accent)), filter=S.inner_shadow(doc, 2.5, 3, 2.5, 0.9)))
    parts.append(el("path", d=field, fill="#808080",
                    filter=S.grain(doc, "grain-field", seed=5, freq=1.1, dark=0.2, light=0.05)))
    if motif:
        parts.append(field_motif(doc, accent))
    # Light catches the lower-right lip of the recess, the upper-left lip is in shadow.
    parts.append(el("path", d=f"M{W - 10},{16} V{H - 16} Q{W - 10},{H - 10} {W - 16},{H - 10} H16",
                    fill="none", stroke="#FFFFFF", stroke_opacity=0.13, stroke_width=1.2))
    return g(parts)


def field_motif(doc, accent):
    """Faint carved step-fret border inside the field: texture that never competes with the figure."""
    col = INLAY[accent]
    out = []
    step = []
    x0, y0, x1, y1 = 14.5, 14.5, W - 14.5, H - 14.5
    # Stepped corners, one per corner, like temple fret work.
    for (cx, cy, sx, sy) in ((x0, y0, 1, 1), (x1, y0, -1, 1), (x0, y1, 1, -1), (x1, y1, -1, -1)):
        d = (f"M{fmt(cx)},{fmt(cy + sy * 16)} V{fmt(cy + sy * 8)} H{fmt(cx + sx * 4)} V{fmt(cy + sy * 4)}"
             f" H{fmt(cx + sx * 8)} V{fmt(cy)} H{fmt(cx + sx * 16)}")
        step.append(d)
    out.append(el("path", d=" ".join(step), fill="none", stroke=col, stroke_width=1.6, stroke_opacity=0.55,
                  stroke_linejoin="miter"))
    return g(out)


def sun_rays(doc, cx, cy, r_in, r_out, n, colour, opacity=0.35, rot=0.0, width_deg=None):
    """Wedge rays behind a figure."""
    wd = width_deg if width_deg is not None else 180.0 / n * 0.55
    d = []
    for i in range(n):
        a = rot + i * 360.0 / n
        p1 = polar(cx, cy, r_in, a - wd)
        p2 = polar(cx, cy, r_out, a)
        p3 = polar(cx, cy, r_in, a + wd)
        d.append(f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])} L{fmt(p3[0])},{fmt(p3[1])} Z")
    return el("path", d=" ".join(d), fill=colour, opacity=opacity)
