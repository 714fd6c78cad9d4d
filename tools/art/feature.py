"""Pictures of the free-games feature: the large sun disk and the flower bonus gate."""

import parts as P
import style as S
import symbols as Y
from svg import SANS, TITLE_SERIF, el, fmt, g, polar, rounded_rect_path


# ---- the large sun disk, zoomed over the reels -----------------------------------------------------

def large_sundisk(doc):
    """A detailed gold sun stone with rays; everything around it stays transparent."""
    cx, cy = 283, 284
    parts = []
    parts.append(el("circle", cx=cx, cy=cy, r=282,
                    fill=doc.radial("disk-aura", [(0, ("#FFE8A0", 0.55)), (0.6, ("#FFB040", 0.3)),
                                                  (1, ("#FF8020", 0))])))
    # Long and short rays.
    long_rays, short_rays = [], []
    for i in range(24):
        a = i * 15 - 90
        p1, p2, p3 = polar(cx, cy, 168, a - 4.5), polar(cx, cy, 276, a), polar(cx, cy, 168, a + 4.5)
        long_rays.append(f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])} L{fmt(p3[0])},{fmt(p3[1])} Z")
        b = a + 7.5
        q1, q2, q3 = polar(cx, cy, 168, b - 3.2), polar(cx, cy, 222, b), polar(cx, cy, 168, b + 3.2)
        short_rays.append(f"M{fmt(q1[0])},{fmt(q1[1])} L{fmt(q2[0])},{fmt(q2[1])} L{fmt(q3[0])},{fmt(q3[1])} Z")
    parts.append(g([el("path", d=" ".join(short_rays), fill=S.gold(doc, "d"), stroke=S.GOLD_LINE, stroke_width=1.5),
                    el("path", d=" ".join(long_rays), fill=S.gold(doc, "d"), stroke=S.GOLD_LINE, stroke_width=1.8)],
                   filter=S.bevel_shadow(doc, depth=4, soft=2.5, dx=4, dy=5, blur=4, opacity=0.6)))
    # Centre lines along the long rays.
    spines = []
    for i in range(24):
        a = i * 15 - 90
        p1, p2 = polar(cx, cy, 175, a), polar(cx, cy, 262, a)
        spines.append(f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])}")
    parts.append(el("path", d=" ".join(spines), stroke=S.GOLD_HI, stroke_width=1.4, opacity=0.7))
    # Rings from the outside in: glyph band, jade band, fret band.
    ring = [el("circle", cx=cx, cy=cy, r=172, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=2.5),
            el("circle", cx=cx, cy=cy, r=148, fill=doc.radial("disk-jade", [(0, S.JADE_HI), (0.8, S.JADE),
                                                                         (1, S.JADE_LO)], 50, 50, 50),
               stroke=S.GOLD_LINE, stroke_width=2),
            el("circle", cx=cx, cy=cy, r=124, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=2),
            el("circle", cx=cx, cy=cy, r=104, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=2)]
    parts.append(g(ring, filter=S.bevel_shadow(doc, depth=5, soft=3, dx=4, dy=5, blur=5, opacity=0.55)))
    # Glyph band: turquoise tesserae and engraved marks.
    glyphs = []
    for i in range(32):
        a = i * 11.25
        x, y = polar(cx, cy, 160, a)
        glyphs.append(el("rect", x=x - 5, y=y - 4, width=10, height=8, rx=1.5, fill=S.turq(doc, "d"),
                         stroke=S.GOLD_LINE, stroke_width=1, transform=f"rotate({fmt(a + 90)} {fmt(x)} {fmt(y)})"))
    parts.append(g(glyphs, filter=S.bevel(doc, depth=1.5, soft=0.8, shine=0.8)))
    dots = [el("circle", cx=polar(cx, cy, 136, i * 10)[0], cy=polar(cx, cy, 136, i * 10)[1], r=4.2,
               fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=1) for i in range(36)]
    parts.append(g(dots, filter=S.bevel(doc, depth=1.5, soft=0.8, shine=0.9)))
    # Stepped fret ring.
    fret = []
    for i in range(24):
        a0 = i * 15
        p = [polar(cx, cy, r, a) for r, a in ((108, a0), (120, a0), (120, a0 + 7.5), (113, a0 + 7.5),
                                               (113, a0 + 11), (108, a0 + 11))]
        fret.append("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in p))
    parts.append(el("path", d=" ".join(fret), fill="none", stroke=S.GOLD_DEEP, stroke_width=2.2))
    # The face in the middle.
    parts.append(Y.sun_face(doc, cx, cy, 100, rays=False))
    return parts


# ---- the flower bonus gate ---------------------------------------------------------------------------

def flower_gate(doc):
    """A jade garden gate in two halves (frames of 400 x 600) that meet in the middle."""
    parts = []
    door = doc.linear("door", [(0, "#1E7A5C"), (0.5, "#0E5A44"), (1, "#063A2C")], 0, 0, 100, 100)
    for x0 in (0, 400):
        parts.append(el("rect", x=x0, y=0, width=400, height=600, fill=door))
        parts.append(el("rect", x=x0, y=0, width=400, height=600, fill="#808080",
                        filter=S.grain(doc, "door-grain", 13, 0.7, 0.25, 0.08)))
        # Carved panels.
        for (px, py, pw, ph) in ((x0 + 34, 120, 332, 190), (x0 + 34, 330, 332, 236)):
            parts.append(g(el("path", d=rounded_rect_path(px, py, pw, ph, 10), fill="#0A4A38"),
                           filter=S.inner_shadow(doc, 3, 4, 3, 0.9)))
            parts.append(el("path", d=rounded_rect_path(px - 5, py - 5, pw + 10, ph + 10, 14), fill="none",
                            stroke=S.gold(doc, "v"), stroke_width=3.5,
                            filter=S.bevel(doc, depth=2, soft=1, shine=0.8)))
        # Vines in the panels.
        parts.append(vine(doc, x0 + 50, 540, x0 + 350, 350, flip=x0 > 0))
        # Door studs along the outer edges.
        for y in range(40, 600, 48):
            sx = x0 + 16 if x0 == 0 else x0 + 384
            parts.append(el("circle", cx=sx, cy=y, r=5, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=1,
                            filter=S.bevel(doc, depth=1.5, soft=0.8, shine=0.9)))
    # Lintel with the title, spanning both halves.
    parts.append(el("rect", x=0, y=0, width=800, height=96,
                    fill=doc.linear("gate-lintel", [(0, "#3A3140"), (1, "#1A1520")], 0, 0, 0, 100)))
    parts.append(el("rect", x=0, y=0, width=800, height=96, fill="#808080",
                    filter=S.grain(doc, "gate-lintel-grain", 21, 0.8, 0.3, 0.06)))
    parts.append(P.fret_band(doc, 0, 96, 800, 16))
    parts.append(P.title(doc, "FLOWER BONUS", 400, 70, 54, spacing=5))
    # The seam where the halves meet, and the great flower across it.
    parts.append(el("rect", x=398, y=112, width=4, height=488, fill=S.gold(doc, "h")))
    parts.append(el("circle", cx=400, cy=330, r=150, fill=doc.radial("gate-halo", [(0, ("#B8FFE8", 0.55)),
                                                                               (0.6, ("#2EC4C6", 0.2)),
                                                                               (1, ("#2EC4C6", 0))])))
    parts.append(el("circle", cx=400, cy=330, r=128, fill="#0A3A2E", stroke=S.gold(doc, "v"), stroke_width=6,
                    filter=S.bevel_shadow(doc, depth=3, soft=2, dx=3, dy=4, blur=4, opacity=0.7)))
    parts.append(Y.flower_figure(doc, 400, 330, 2.45))
    parts.append(S.outlined_text("EVERY FLOWER HELD WINS A FREE GAME", 400, 585, 17, fill=S.GOLD_HI,
                                 outline="#062018", width=4, spacing=2))
    return parts


def vine(doc, x1, y1, x2, y2, flip=False):
    """A gold vine with small leaves climbing a door panel."""
    mx = (x1 + x2) / 2
    d = f"M{fmt(x1)},{fmt(y1)} C{fmt(mx - 80)},{fmt(y1 - 160)} {fmt(mx + 80)},{fmt(y2 + 80)} {fmt(x2)},{fmt(y2 - 200)}"
    leaves = []
    for i, (lx, ly, a) in enumerate(((x1 + 40, y1 - 60, -40), (mx - 50, y1 - 130, 30), (mx + 30, y2 + 10, -30),
                                     (x2 - 40, y2 - 120, 40))):
        leaves.append(Y.petal(26, 8, a, lx, ly, fill=S.jade(doc, "d"), stroke=S.GOLD, stroke_width=1.2))
    body = [el("path", d=d, stroke=S.gold(doc, "v"), stroke_width=3, fill="none")] + leaves
    tr = f"translate({fmt(x1 + x2)},0) scale(-1,1)" if flip else None
    return g(g(body, filter=S.bevel_shadow(doc, depth=1.5, soft=0.8, dx=1.5, dy=2, blur=1.5, opacity=0.6)),
             transform=tr, opacity=0.8)
