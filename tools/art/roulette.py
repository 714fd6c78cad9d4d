"""The roulette gamble: table, wheel strip, chip, winning-number marker and number discs."""

import layout as L
import parts as P
import style as S
from animations import strip
from svg import SANS, SANS_NARROW, TITLE_SERIF, el, fmt, g, polar, rounded_rect_path

# The double-zero wheel, clockwise from zero; 37 stands for 0 and 38 for 00.
WHEEL_ORDER = [37, 28, 9, 26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1, 38, 27, 10, 25, 29, 12,
               8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2]

RED_PAINT = ("#E8584A", "#B0202A", "#5A0A10")
BLACK_PAINT = ("#4A4452", "#1C1724", "#08060C")
GREEN_PAINT = ("#4FD8A4", "#1A9470", "#0A4A38")


def pocket_colour(n):
    if n >= 37:
        return "green"
    return "black" if n in L.ROULETTE_BLACK else "red"


def paint(doc, colour, kind="v"):
    hi, mid, lo = {"red": RED_PAINT, "black": BLACK_PAINT, "green": GREEN_PAINT}[colour]
    return S.shade(doc, f"rt-{colour}", hi, mid, lo, kind)


def label(n):
    return {37: "0", 38: "00"}.get(n, str(n))


# ---- wheel ------------------------------------------------------------------------------------------

WHEEL_W, WHEEL_H = 295, 275
WCX, WCY = WHEEL_W / 2, WHEEL_H / 2
SQUASH = WHEEL_H / WHEEL_W  # seen slightly from the front


def wheel_static(doc):
    """Bowl, ball track and deflectors: the parts that do not turn."""
    parts = [el("circle", cx=0, cy=0, r=146, fill=doc.radial("bowl", [(0, "#8A5A20"), (0.85, "#5A3410"),
                                                                     (1, "#2A1406")], 40, 35, 70),
                stroke=S.GOLD_LINE, stroke_width=2),
             el("circle", cx=0, cy=0, r=140, fill="none", stroke=S.gold(doc, "d"), stroke_width=5),
             el("circle", cx=0, cy=0, r=134, fill=doc.radial("track", [(0, "#3A2A1E"), (0.85, "#1E140C"),
                                                                      (1, "#4A3828")], 50, 50, 50)),
             el("circle", cx=0, cy=0, r=114, fill="none", stroke=S.GOLD_LO, stroke_width=2)]
    for i in range(8):
        x, y = polar(0, 0, 124, i * 45 + 22.5)
        parts.append(el("path", d=f"M{fmt(x)},{fmt(y - 5)} L{fmt(x + 3)},{fmt(y)} L{fmt(x)},{fmt(y + 5)} "
                                  f"L{fmt(x - 3)},{fmt(y)} Z", fill=S.gold(doc, "v"), stroke=S.GOLD_LINE,
                        stroke_width=0.8, transform=f"rotate({fmt(i * 45 + 22.5 + 90)} {fmt(x)} {fmt(y)})"))
    return g(g(parts, filter=S.bevel(doc, depth=2, soft=1.5, shine=0.5)),
             transform=f"translate({fmt(WCX)},{fmt(WCY)}) scale(1,{fmt(SQUASH)})")


def wheel_turning(doc, turn):
    """Pockets, numbers and the turret, turned by turn degrees."""
    step = 360.0 / len(WHEEL_ORDER)
    sectors, texts = [], []
    for i, n in enumerate(WHEEL_ORDER):
        a0, a1 = i * step - 90 - step / 2, i * step - 90 + step / 2
        p = [polar(0, 0, r, a) for r, a in ((112, a0), (112, a1), (78, a1), (78, a0))]
        d = (f"M{fmt(p[0][0])},{fmt(p[0][1])} A112,112 0 0 1 {fmt(p[1][0])},{fmt(p[1][1])} "
             f"L{fmt(p[2][0])},{fmt(p[2][1])} A78,78 0 0 0 {fmt(p[3][0])},{fmt(p[3][1])} Z")
        hi, mid, lo = {"red": RED_PAINT, "black": BLACK_PAINT, "green": GREEN_PAINT}[pocket_colour(n)]
        sectors.append(el("path", d=d, fill=mid, stroke=S.GOLD, stroke_width=1.2))
        tx, ty = polar(0, 0, 100, i * step - 90)
        texts.append(el("text", label(n), x=tx, y=ty + 3.5, font_family=SANS, font_size=10, font_weight="bold",
                        text_anchor="middle", fill="#FFFFFF",
                        transform=f"rotate({fmt(i * step)} {fmt(tx)} {fmt(ty)})"))
    cone = [el("circle", cx=0, cy=0, r=78, fill="none", stroke=S.gold(doc, "d"), stroke_width=4),
            el("circle", cx=0, cy=0, r=75, fill=doc.radial("cone", [(0, "#F2D9A0"), (0.5, "#9A6A30"),
                                                                  (1, "#4A2C10")], 40, 35, 70))]
    spokes = []
    for k in range(4):
        a = k * 90
        x, y = polar(0, 0, 50, a)
        spokes.append(el("line", x1=0, y1=0, x2=x, y2=y, stroke=S.gold(doc, "v"), stroke_width=7,
                         stroke_linecap="round"))
        spokes.append(el("circle", cx=x, cy=y, r=7, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=1))
    spokes.append(el("circle", cx=0, cy=0, r=15, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=1.2))
    spokes.append(el("circle", cx=0, cy=0, r=6, fill=S.turq(doc, "r")))
    body = [g(sectors), g(texts), g(cone), g(spokes, filter=S.bevel_shadow(doc, depth=2, soft=1, dx=2, dy=2.5,
                                                                           blur=2, opacity=0.6))]
    return g(g(body, transform=f"rotate({fmt(turn)})"),
             transform=f"translate({fmt(WCX)},{fmt(WCY)}) scale(1,{fmt(SQUASH)})")


def wheel_ball(doc, angle):
    x, y = polar(0, 0, 123, angle)
    return g(el("circle", cx=x, cy=y, r=5.5, fill=doc.radial("ball", [(0, "#FFFFFF"), (0.6, "#E8E4DA"),
                                                                    (1, "#8A8478")], 35, 30, 70),
                stroke="#3A3430", stroke_width=0.6),
             transform=f"translate({fmt(WCX)},{fmt(WCY)}) scale(1,{fmt(SQUASH)})")


WHEEL_FRAMES = 12


def wheel(doc):
    """"RTWheelNew": twelve frames of one full turn of the wheel, the ball running against it."""
    turns = [f * 360.0 / WHEEL_FRAMES for f in range(WHEEL_FRAMES)]
    return strip(doc, "wheel", WHEEL_FRAMES, WHEEL_FRAMES, [
        ("same", wheel_static(doc)),
        ("each", [g([wheel_turning(doc, t), wheel_ball(doc, -90 - t * 1.5)]) for t in turns]),
    ], fw=WHEEL_W, fh=WHEEL_H)


# ---- small pieces -----------------------------------------------------------------------------------------

def chip(doc):
    """"RChip": a gold-edged jade chip seen at an angle, 42 x 31."""
    parts = [el("ellipse", cx=21, cy=17.5, rx=19.5, ry=12.5, fill="#3A2804"),
             el("ellipse", cx=21, cy=14, rx=19.5, ry=12.5, fill=S.jade(doc, "d"), stroke=S.GOLD_LINE,
                stroke_width=1)]
    for k in range(8):
        a = k * 45 + 22.5
        x, y = polar(21, 14, 16, a)
        parts.append(el("ellipse", cx=x, cy=14 + (y - 14) * 0.64, rx=3, ry=2, fill=S.BONE))
    parts.append(el("ellipse", cx=21, cy=14, rx=11, ry=7, fill=S.gold(doc, "d"), stroke=S.GOLD_LINE,
                    stroke_width=1))
    parts.append(el("ellipse", cx=21, cy=14, rx=5, ry=3.2, fill=S.turq(doc, "r")))
    return [g(parts, filter=S.bevel(doc, depth=1.5, soft=0.8, shine=0.7))]


def selector(doc):
    """"RTSelector": a gold ring with four points marking the winning number; clear inside."""
    ring = [el("circle", cx=15, cy=15, r=11, fill="none", stroke=S.gold(doc, "d"), stroke_width=3.5)]
    for k in range(4):
        a = k * 90 - 90
        p1, p2, p3 = polar(15, 15, 9.5, a - 14), polar(15, 15, 14.5, a), polar(15, 15, 9.5, a + 14)
        ring.append(el("path", d=f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])} L{fmt(p3[0])},{fmt(p3[1])} Z",
                       fill=S.gold(doc, "v"), stroke=S.GOLD_LINE, stroke_width=0.8))
    return [el("circle", cx=15, cy=15, r=12, fill="none", stroke="#FFF6C0", stroke_width=4, opacity=0.6,
               filter=S.blur(doc, 1.5)),
            g(ring, filter=S.bevel(doc, depth=1.5, soft=0.6, shine=0.9))]


def disc(doc, colour, w, h, cx, cy, rx, ry, big):
    d = [el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=paint(doc, colour, "r"), stroke=S.GOLD_LINE,
            stroke_width=1.5 if big else 0.8)]
    d.append(el("ellipse", cx=cx, cy=cy, rx=rx - (7 if big else 1.8), ry=ry - (7 if big else 2.6), fill="none",
                stroke=S.gold(doc, "d"), stroke_width=5 if big else 1.4))
    return g(d, filter=S.bevel_shadow(doc, depth=3 if big else 1.5, soft=2 if big else 0.8,
                                       dx=3 if big else 0.8, dy=4 if big else 1, blur=3 if big else 0.6,
                                       opacity=0.6))


def big_discs(doc):
    """"RTNewRedblack": red, black and green discs (235 x 222 each) for the drawn number, which
    the game writes at (67, 74) of the disc in large type."""
    out = []
    for i, colour in enumerate(("red", "black", "green")):
        body = [el("rect", x=0, y=0, width=235, height=222, fill="#000000", opacity=0),
                P.sun_rays_ring(doc, 112, 111, 92, 110, 24),
                disc(doc, colour, 235, 222, 112, 111, 94, 94, True)]
        out.append(g(body, transform=f"translate({i * 235},0)"))
    return out


def small_discs(doc):
    """"RTRedblackNew": red, black and green history discs, 26 x 39 each (stretched to squares)."""
    return [g(disc(doc, colour, 26, 39, 13, 19.5, 12, 18, False), transform=f"translate({i * 26},0)")
            for i, colour in enumerate(("red", "black", "green"))]


# ---- table ---------------------------------------------------------------------------------------------------

def felt(doc, x1, x2, y1, y2, fill, r=2.0):
    return el("path", d=rounded_rect_path(x1, y1, x2 - x1 + 1, y2 - y1 + 1, r), fill=fill, stroke=S.GOLD,
              stroke_width=1)


def table(doc):
    """"RTBackNew": the whole roulette screen without the wheel, chips and texts the game draws."""
    parts = [P.masonry(doc, 0, 0, 800, 600, 15, seed=19, ident="rt-wall")]
    parts.append(el("rect", x=0, y=0, width=800, height=600,
                    fill=doc.radial("rt-vignette", [(0, ("#000000", 0)), (0.7, ("#000000", 0.2)),
                                                    (1, ("#000000", 0.7))], 50, 50, 72)))
    parts.append(el("rect", x=0, y=0, width=800, height=40,
                    fill=doc.linear("rt-lintel", [(0, "#3A3140"), (1, "#1A1520")], 0, 0, 0, 100)))
    parts.append(P.fret_band(doc, 0, 40, 800, 12))
    parts.append(P.sun_medallion(doc, 40, 20, 11))
    parts.append(P.sun_medallion(doc, 760, 20, 11))
    parts.append(P.title(doc, "ROULETTE", 170, 120, 50, spacing=4))
    parts.append(S.outlined_text("ONE SPIN  \u00b7  WHOLE WIN", 170, 148, 13, fill=S.BONE, outline="#000000",
                                 width=2.5, spacing=2))
    # Stake box and advice line (texts written by the game).
    parts.append(S.outlined_text("YOUR STAKE", 428, 72, 11, fill=S.GOLD, outline="#000000", width=2.2,
                                 anchor="end", spacing=1))
    parts.append(P.recess(doc, 445 - 6, 55, 300, 26, r=4))
    parts.append(el("path", d=rounded_rect_path(409, 91, 340, 19, 4), fill="#0A080E", opacity=0.6))
    # Felt behind the layout.
    parts.append(P.gold_frame(doc, 318, 210, 428, 222, 6, r=8))
    parts.append(el("path", d=rounded_rect_path(318, 210, 428, 222, 8),
                    fill=doc.radial("felt", [(0, "#1E7A5C"), (0.7, "#0E5040"), (1, "#06302A")], 50, 40, 70)))
    parts.append(el("path", d=rounded_rect_path(318, 210, 428, 222, 8), fill="#808080",
                    filter=S.grain(doc, "felt-grain", 27, 1.2, 0.15, 0.04)))
    cells = []
    for n in range(1, 37):
        x1, x2, y1, y2 = L.roulette_number_area(n)
        colour = pocket_colour(n)
        cells.append(felt(doc, x1, x2, y1, y2, paint(doc, colour)))
        cells.append(S.outlined_text(str(n), (x1 + x2 + 1) / 2, (y1 + y2) / 2 + 5, 13, fill="#FFFFFF",
                                     outline="#000000", width=2))
    for area, text in ((L.ROULETTE_ZERO, "0"), (L.ROULETTE_DOUBLE_ZERO, "00")):
        x1, x2, y1, y2 = area
        cells.append(felt(doc, x1, x2 - 2, y1 + (1 if text == "0" else 0), y2, paint(doc, "green"), r=4))
        cells.append(S.outlined_text(text, (x1 + x2 - 2) / 2, (y1 + y2) / 2 + 6, 16, fill="#FFFFFF",
                                     outline="#000000", width=2.2))
    for (x1, x2, y1, y2) in L.ROULETTE_COLUMNS:
        cells.append(felt(doc, x1 + 1, x2, y1, y2, "#0C4A3A"))
        cells.append(S.outlined_text("2:1", (x1 + x2 + 1) / 2, (y1 + y2) / 2 + 4, 10, fill=S.GOLD_HI,
                                     outline="#000000", width=1.8))
    for k, (x1, x2, y1, y2) in enumerate(L.ROULETTE_DOZENS):
        cells.append(felt(doc, x1 + 2, x2 - 2, 354, 385, "#0C4A3A"))
        cells.append(S.outlined_text(("1st 12", "2nd 12", "3rd 12")[k], (x1 + x2) / 2, 375, 13, fill=S.GOLD_HI,
                                     outline="#000000", width=2.2))
    for k, (x1, x2, y1, y2) in enumerate(L.ROULETTE_OUTSIDE):
        caption = L.ROULETTE_OUTSIDE_CAPTIONS[k]
        cx = (x1 + x2) / 2
        cells.append(felt(doc, x1 + 2, x2 - 2, 389, 423, "#0C4A3A"))
        if caption in ("RED", "BLACK"):
            cells.append(el("path", d=f"M{fmt(cx)},393 L{fmt(cx + 20)},406 L{fmt(cx)},419 L{fmt(cx - 20)},406 Z",
                            fill=paint(doc, caption.lower()), stroke=S.GOLD, stroke_width=1))
        else:
            cells.append(S.outlined_text(caption, cx, 410, 11, fill=S.BONE, outline="#000000", width=2,
                                         family=SANS_NARROW))
    parts.append(g(cells))
    # The wheel's well (the wheel is drawn at (2, 200)).
    wx, wy = L.ROULETTE_WHEEL_AT
    parts.append(el("ellipse", cx=wx + WCX, cy=wy + WCY + 4, rx=WCX + 4, ry=WCY + 4, fill="#000000", opacity=0.6,
                    filter=S.blur(doc, 4)))
    # History strips.
    parts.append(P.recess(doc, 172, 538, 460, 58, r=6, fill="#0E0A12"))
    for text, y in (("DEALER", L.ROULETTE_DEALER_Y), ("PLAYER", L.ROULETTE_PLAYER_Y)):
        parts.append(S.outlined_text(text, 162, y + 17, 12, fill=S.GOLD, outline="#000000", width=2.4,
                                     anchor="end", spacing=1))
    # EXIT button.
    parts.append(P.button_face(doc, 694, 788, 555, 590, "EXIT", "terra", size=15, radius=7))
    return parts
