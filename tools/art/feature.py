"""Pictures of the free-games feature: the large sun disk and the flower bonus gate."""

import math
import parts as P
import style as S
import layout as L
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
    door = doc.linear("door", [(0, "#2A9070"), (0.5, "#0F6048"), (1, "#063A2C")], 0, 0, 100, 100)
    for x0 in (0, 400):
        outer = x0 if x0 == 0 else x0 + 400
        parts.append(el("rect", x=x0, y=0, width=400, height=600, fill=door))
        parts.append(el("rect", x=x0, y=0, width=400, height=600, fill="#808080",
                        filter=S.grain(doc, "door-grain", 13, 0.7, 0.25, 0.08)))
        # Upper panel: a gold trellis.
        ux, uy, uw, uh = x0 + 34, 128, 332, 168
        parts.append(g(el("path", d=rounded_rect_path(ux, uy, uw, uh, 10), fill="#0A4434"),
                       filter=S.inner_shadow(doc, 3, 4, 3, 0.9)))
        lattice = []
        for k in range(-12, 14):
            x = ux + k * 28
            lattice.append(f"M{fmt(x)},{fmt(uy)} L{fmt(x + uh)},{fmt(uy + uh)}")
            lattice.append(f"M{fmt(x + uh)},{fmt(uy)} L{fmt(x)},{fmt(uy + uh)}")
        clip = doc.clip(f"trellis-{x0}", el("path", d=rounded_rect_path(ux + 6, uy + 6, uw - 12, uh - 12, 6)))
        parts.append(g(g(el("path", d=" ".join(lattice), stroke=S.gold(doc, "v"), stroke_width=3, fill="none"),
                         filter=S.bevel_shadow(doc, depth=1.5, soft=0.7, dx=1.5, dy=2, blur=1.5, opacity=0.8)),
                       clip_path=clip))
        # Lower panel: flowers in relief on a vine.
        lx, ly, lw, lh = x0 + 34, 316, 332, 240
        parts.append(g(el("path", d=rounded_rect_path(lx, ly, lw, lh, 10), fill="#0A4434"),
                       filter=S.inner_shadow(doc, 3, 4, 3, 0.9)))
        for (px, py, pw, ph) in ((ux, uy, uw, uh), (lx, ly, lw, lh)):
            parts.append(el("path", d=rounded_rect_path(px - 5, py - 5, pw + 10, ph + 10, 14), fill="none",
                            stroke=S.gold(doc, "v"), stroke_width=4,
                            filter=S.bevel(doc, depth=2, soft=1, shine=0.8)))
        fx = x0 + 100 if x0 == 0 else x0 + 300
        sgn = 1 if x0 == 0 else -1
        parts.append(vine(doc, (fx - 40 * sgn, 548), (fx - 70 * sgn, 470), (fx + 120 * sgn, 460),
                          (fx + 200 * sgn, 334)))
        parts.append(Y.flower_figure(doc, fx, 470, 0.75))
        parts.append(Y.flower_figure(doc, fx + (60 if x0 == 0 else -60), 370, 0.45))
        # Door studs along the outer edge and the hinges.
        sx = outer + 16 if x0 == 0 else outer - 16
        for y in range(40, 600, 48):
            parts.append(el("circle", cx=sx, cy=y, r=5, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=1,
                            filter=S.bevel(doc, depth=1.5, soft=0.8, shine=0.9)))
    # Lintel with the title, spanning both halves.
    parts.append(el("rect", x=0, y=0, width=800, height=98,
                    fill=doc.linear("gate-lintel", [(0, "#3A3140"), (1, "#1A1520")], 0, 0, 0, 100)))
    parts.append(el("rect", x=0, y=0, width=800, height=98, fill="#808080",
                    filter=S.grain(doc, "gate-lintel-grain", 21, 0.8, 0.3, 0.06)))
    parts.append(P.fret_band(doc, 0, 98, 800, 16))
    parts.append(P.sun_medallion(doc, 60, 50, 20))
    parts.append(P.sun_medallion(doc, 740, 50, 20))
    parts.append(P.title(doc, "FLOWER BONUS", 400, 70, 54, spacing=5))
    # Threshold.
    parts.append(el("rect", x=0, y=566, width=800, height=34,
                    fill=doc.linear("threshold", [(0, "#3A3140"), (1, "#141018")], 0, 0, 0, 100)))
    parts.append(P.gold_rule(doc, 0, 800, 566, 2.5))
    # The seam where the halves meet, and the great flower across it.
    parts.append(el("rect", x=396, y=114, width=8, height=452, fill="#04261C"))
    parts.append(el("rect", x=398, y=114, width=4, height=452, fill=S.gold(doc, "h")))
    parts.append(el("circle", cx=400, cy=330, r=160, fill=doc.radial("gate-halo", [(0, ("#B8FFE8", 0.6)),
                                                                               (0.6, ("#2EC4C6", 0.22)),
                                                                               (1, ("#2EC4C6", 0))])))
    parts.append(P.sun_rays_ring(doc, 400, 330, 128, 150, 32))
    parts.append(el("circle", cx=400, cy=330, r=128, fill="#0A3A2E", stroke=S.gold(doc, "v"), stroke_width=7,
                    filter=S.bevel_shadow(doc, depth=3, soft=2, dx=3, dy=4, blur=4, opacity=0.7)))
    parts.append(el("circle", cx=400, cy=330, r=116, fill="none", stroke=S.GOLD_LO, stroke_width=1.5,
                    stroke_dasharray="4 6"))
    parts.append(Y.flower_figure(doc, 400, 330, 2.4))
    parts.append(S.outlined_text("EVERY FLOWER HELD WINS A FREE GAME", 400, 590, 17, fill=S.GOLD_HI,
                                 outline="#062018", width=4, spacing=2))
    # The respins show the reels over the gate: they get the same frame as on the game screen.
    parts.append(P.gold_frame(doc, L.REELS_X - 2, L.REELS_Y - 2, L.REELS_W + 4, L.REELS_H + 4, 7, r=3))
    return parts


def vine(doc, p0, p1, p2, p3):
    """A gold vine along a cubic curve with jade leaves alternating on both sides."""
    def at(t):
        u = 1 - t
        return tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
                     for a, b, c, d in zip(p0, p1, p2, p3))
    d = (f"M{fmt(p0[0])},{fmt(p0[1])} C{fmt(p1[0])},{fmt(p1[1])} {fmt(p2[0])},{fmt(p2[1])} "
         f"{fmt(p3[0])},{fmt(p3[1])}")
    leaves = []
    for i, t in enumerate((0.12, 0.27, 0.42, 0.57, 0.72, 0.87)):
        x, y = at(t)
        x2, y2 = at(t + 0.01)
        heading = math.degrees(math.atan2(y2 - y, x2 - x)) + 90
        side = 55 if i % 2 == 0 else -55
        leaves.append(Y.petal(22, 7, heading + side, x, y, fill=S.jade(doc, "d"), stroke=S.GOLD, stroke_width=1.1))
    body = [el("path", d=d, stroke=S.gold(doc, "v"), stroke_width=3.5, fill="none", stroke_linecap="round")] + leaves
    return g(body, filter=S.bevel_shadow(doc, depth=1.5, soft=0.8, dx=1.5, dy=2, blur=1.5, opacity=0.6))
