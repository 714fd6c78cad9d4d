"""Building pieces shared by the screens: masonry, friezes, plaques, buttons, the dusk temple."""

import math
import random

import style as S
from svg import SANS, TITLE_SERIF, el, fmt, g, path_poly, polar, rounded_rect_path


def masonry(doc, x, y, w, h, rows, seed, base=None, ident="wall"):
    """A wall of cut basalt blocks with carved joints (dark groove, lit lower lip)."""
    rnd = random.Random(seed)
    fill = base or doc.linear(f"{ident}-fill", [(0, "#2A2332"), (0.5, "#211B29"), (1, "#17121D")], 0, 0, 0, 100)
    parts = [el("rect", x=x, y=y, width=w, height=h, fill=fill)]
    tints = []
    joints_dark, joints_lit = [], []
    rh = h / rows
    for r in range(rows):
        yy = y + r * rh
        bx = x - rnd.uniform(0, 60)
        while bx < x + w:
            bw = rnd.uniform(70, 130)
            tone = rnd.uniform(-0.06, 0.06)
            colour = "#FFFFFF" if tone > 0 else "#000000"
            tints.append(el("rect", x=max(x, bx), y=yy, width=min(bw, x + w - max(x, bx)), height=rh,
                            fill=colour, opacity=abs(tone)))
            if bx > x:
                joints_dark.append(f"M{fmt(bx)},{fmt(yy)} V{fmt(yy + rh)}")
                joints_lit.append(f"M{fmt(bx + 1.2)},{fmt(yy + 1)} V{fmt(yy + rh)}")
            bx += bw
        if r > 0:
            joints_dark.append(f"M{fmt(x)},{fmt(yy)} H{fmt(x + w)}")
            joints_lit.append(f"M{fmt(x)},{fmt(yy + 1.2)} H{fmt(x + w)}")
    parts.append(g(tints))
    parts.append(el("rect", x=x, y=y, width=w, height=h, fill="#808080",
                    filter=S.grain(doc, f"{ident}-grain", seed=seed, freq=0.75, dark=0.3, light=0.06)))
    parts.append(el("path", d=" ".join(joints_dark), stroke="#07050A", stroke_width=2.2, fill="none"))
    parts.append(el("path", d=" ".join(joints_lit), stroke="#FFFFFF", stroke_opacity=0.08, stroke_width=1,
                    fill="none"))
    return g(parts)


def fret_band(doc, x, y, w, h, colour=None, ground="#14101A"):
    """A gold step-fret frieze (the stepped-spiral border of temple lintels)."""
    gold = colour or S.gold(doc, "v")
    parts = [el("rect", x=x, y=y, width=w, height=h, fill=ground)]
    u = h / 6.0
    d = []
    cx = x + u
    period = 8 * u
    while cx < x + w - u:
        # One step-spiral unit.
        x0 = cx
        d.append(path_poly([(x0, y + 5 * u), (x0, y + u), (x0 + 4 * u, y + u), (x0 + 4 * u, y + 4 * u),
                            (x0 + 2 * u, y + 4 * u), (x0 + 2 * u, y + 3 * u), (x0 + 3 * u, y + 3 * u),
                            (x0 + 3 * u, y + 2 * u), (x0 + u, y + 2 * u), (x0 + u, y + 5 * u),
                            (x0 + 7 * u, y + 5 * u), (x0 + 7 * u, y + 4 * u), (x0 + 5 * u, y + 4 * u),
                            (x0 + 5 * u, y + 5 * u)], close=False))
        cx += period
    clip = doc.clip(f"fret-{fmt(x)}-{fmt(y)}".replace(".", "_"), el("rect", x=x, y=y, width=w, height=h))
    parts.append(g(el("path", d=" ".join(d), fill="none", stroke=gold, stroke_width=u * 0.8,
                      stroke_linejoin="miter", stroke_linecap="square"),
                   filter=S.bevel(doc, depth=1.5, soft=0.6, shine=0.7), clip_path=clip))
    parts.append(el("rect", x=x, y=y, width=w, height=max(1.0, u * 0.45), fill=gold))
    parts.append(el("rect", x=x, y=y + h - max(1.0, u * 0.45), width=w, height=max(1.0, u * 0.45), fill=gold))
    return g(parts)


def gold_rule(doc, x1, x2, y, width=3.0):
    """A thin gold moulding with its dark outline."""
    return g([el("rect", x=x1, y=y - width / 2 - 0.8, width=x2 - x1, height=width + 1.6, fill=S.GOLD_LINE),
              el("rect", x=x1, y=y - width / 2, width=x2 - x1, height=width, fill=S.gold(doc, "v"))])


def gold_frame(doc, x, y, w, h, t, r=6.0):
    """A bevelled gold frame of thickness t around the box (x, y, w, h) (the box stays clear)."""
    outer = rounded_rect_path(x - t, y - t, w + 2 * t, h + 2 * t, r + t * 0.6)
    inner = rounded_rect_path(x, y, w, h, r)
    return g(el("path", d=outer + " " + inner, fill=S.gold(doc, "d"), fill_rule="evenodd", stroke=S.GOLD_LINE,
                stroke_width=1.4), filter=S.bevel_shadow(doc, depth=3, soft=1.5, dx=2, dy=2.5, blur=2, opacity=0.7))


def recess(doc, x, y, w, h, r=4.0, fill="#07060A", rim=True):
    """A sunken box (a meter window): dark inside, shadow under its upper-left lip, gold lip."""
    d = rounded_rect_path(x, y, w, h, r)
    parts = []
    if rim:
        parts.append(el("path", d=rounded_rect_path(x - 3, y - 3, w + 6, h + 6, r + 2), fill=S.gold(doc, "d"),
                        stroke=S.GOLD_LINE, stroke_width=1.2,
                        filter=S.bevel(doc, depth=2, soft=1, shine=0.7)))
    parts.append(g(el("path", d=d, fill=fill), filter=S.inner_shadow(doc, 2.5, 3, 2.5, 1.0)))
    parts.append(el("path", d=d, fill=doc.linear("glass", [(0, ("#FFFFFF", 0.07)), (0.5, ("#FFFFFF", 0.0))],
                                                 0, 0, 0, 100)))
    return g(parts)


def sun_medallion(doc, cx, cy, r):
    """A small gold sun disk with rays, for corners and lintels."""
    rays = []
    for i in range(12):
        a = i * 30 - 90
        p1, p2, p3 = polar(cx, cy, r * 0.8, a - 11), polar(cx, cy, r * 1.45, a), polar(cx, cy, r * 0.8, a + 11)
        rays.append(f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])} L{fmt(p3[0])},{fmt(p3[1])} Z")
    body = [el("path", d=" ".join(rays), fill=S.gold(doc, "d"), stroke=S.GOLD_LINE, stroke_width=1),
            el("circle", cx=cx, cy=cy, r=r, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=1.2),
            el("circle", cx=cx, cy=cy, r=r * 0.62, fill="none", stroke=S.GOLD_DEEP, stroke_width=1.2),
            el("circle", cx=cx, cy=cy, r=r * 0.32, fill=S.turq(doc, "r"), stroke=S.GOLD_LINE, stroke_width=1)]
    return g(body, filter=S.bevel_shadow(doc, depth=2.5, soft=1.2, dx=2, dy=2.5, blur=1.8, opacity=0.7))


# ---- buttons -----------------------------------------------------------------------------------

BUTTON_STYLES = {
    # name: (light, mid, dark, caption colour)
    "jade": ("#4FD8A4", "#1A9470", "#0A4A38", "#FFFFFF"),
    "turq": ("#6FE4E4", "#1E9EA2", "#0C5058", "#FFFFFF"),
    "stone": ("#8A8096", "#5A5066", "#2E2836", "#F4EBD8"),
    "terra": ("#F0906C", "#C0503A", "#6A2418", "#FFFFFF"),
    "gold": ("#FFF0B0", "#F0B83C", "#9A6A08", "#3A1C02"),
    "basalt": ("#4A4452", "#2E2936", "#17131C", "#BDB3A6"),
}


def button_face(doc, x1, x2, y1, y2, caption, style, pressed=False, size=11.0, family=SANS, radius=5.0,
                lamp=False):
    """A raised stone button whose face covers x1..x2, y1..y2 (inclusive pixel bounds).

    Pressed, the face sits one pixel lower right, darker, with the shadow falling inside its
    upper-left edge; the socket around it never moves, so only the face changes.
    """
    light, mid, dark, ink = BUTTON_STYLES[style]
    w, h = x2 - x1 + 1, y2 - y1 + 1
    parts = []
    # The socket the face sits in, with its gold bezel (same in both states).
    parts.append(el("path", d=rounded_rect_path(x1 - 2.5, y1 - 2.5, w + 5, h + 5, radius + 2.5),
                    fill=S.gold(doc, "d"), stroke=S.GOLD_LINE, stroke_width=1))
    parts.append(el("path", d=rounded_rect_path(x1 - 1, y1 - 1, w + 2, h + 2, radius + 1), fill="#050307"))
    if pressed:
        fx, fy, fw, fh = x1 + 1.5, y1 + 1.5, w - 2, h - 2
        paint = doc.linear(f"btn-{style}-down", [(0, dark), (0.55, mid), (1, mid)], 0, 0, 0, 100)
        face = el("path", d=rounded_rect_path(fx, fy, fw, fh, radius), fill=paint)
        parts.append(g(face, filter=S.inner_shadow(doc, 2.0, 2.5, 2.0, 0.8)))
        parts.append(el("path", d=rounded_rect_path(fx, fy, fw, fh, radius), fill="#000000", opacity=0.12))
    else:
        fx, fy, fw, fh = x1, y1, w - 1.5, h - 1.5
        paint = doc.linear(f"btn-{style}-up", [(0, light), (0.45, mid), (1, dark)], 0, 0, 0, 100)
        face = el("path", d=rounded_rect_path(fx, fy, fw, fh, radius), fill=paint, stroke="#000000",
                  stroke_opacity=0.55, stroke_width=1)
        parts.append(g(face, filter=S.bevel(doc, depth=2.5, soft=1.4, shine=0.6)))
        # Gloss on the upper half.
        parts.append(el("path", d=rounded_rect_path(fx + 2, fy + 1.5, fw - 4, fh * 0.42, radius - 1.5),
                        fill=doc.linear("btn-gloss", [(0, ("#FFFFFF", 0.42)), (1, ("#FFFFFF", 0.04))],
                                        0, 0, 0, 100)))
    tx = fx + fw / 2 + (0.5 if pressed else 0)
    ty = fy + fh / 2 + size * 0.36 + (0.5 if pressed else 0)
    outline = "#000000" if ink != "#3A1C02" else "#FFF4C8"
    if caption:
        parts.append(S.outlined_text(caption, tx, ty, size, fill=ink if not pressed else _dim(ink),
                                     outline=outline, width=2.2 if ink != "#3A1C02" else 1.6, family=family))
    if lamp:
        parts.append(el("circle", cx=fx + 7, cy=fy + fh / 2, r=2.6, fill="#C0FFFA",
                        filter=S.glow(doc, S.TURQ, 2.0, 1.2)))
    return g(parts)


def _dim(colour):
    return {"#FFFFFF": "#E6E0D4", "#F4EBD8": "#D8CFBD", "#BDB3A6": "#A59C90"}.get(colour, colour)


# ---- the temple at dusk ------------------------------------------------------------------------------

def dusk_sky(doc, w, h, horizon):
    parts = [el("rect", x=0, y=0, width=w, height=h,
                fill=doc.linear("dusk", [(0, "#0B0818"), (0.35, "#24123A"), (0.6, "#5A2048"),
                                         (0.8, "#B0443A"), (0.92, "#F08A3A"), (1, "#FFD08A")],
                                0, 0, 0, 100, user=(0, 0, 0, horizon)))]
    rnd = random.Random(23)
    stars = []
    for _ in range(90):
        x, y = rnd.uniform(0, w), rnd.uniform(0, horizon * 0.5)
        r = rnd.choice((0.6, 0.8, 1.0, 1.3))
        stars.append(el("circle", cx=x, cy=y, r=r, fill="#FFF6E0", opacity=rnd.uniform(0.3, 0.9)))
    parts.append(g(stars))
    return g(parts)


def setting_sun(doc, cx, cy, r):
    return g([
        el("circle", cx=cx, cy=cy, r=r * 3.2, fill=doc.radial("sun-bloom", [(0, ("#FFE9B0", 0.9)),
                                                                         (0.3, ("#FFB050", 0.5)),
                                                                         (1, ("#E05030", 0))])),
        el("circle", cx=cx, cy=cy, r=r, fill=doc.radial("sun-disk", [(0, "#FFFBE8"), (0.6, "#FFE08A"),
                                                                  (1, "#FFB040")])),
    ])


def step_pyramid(doc, cx, base_y, base_w, top_w, tiers, tier_h, lit=True, ident="pyr", shrine=True):
    """A big stepped pyramid seen against the sunset: dark stone, gold-lit step edges, a shrine."""
    parts = []
    face = doc.linear(f"{ident}-face", [(0, "#3A2E3A"), (0.5, "#241C28"), (1, "#140F18")], 0, 0, 100, 0)
    tier_shapes = []
    for i in range(tiers):
        w = base_w - (base_w - top_w) * i / (tiers - 1)
        b = base_y - i * tier_h
        tier_shapes.append(el("path", d=path_poly([(cx - w / 2, b), (cx - w / 2 + tier_h * 0.35, b - tier_h),
                                                  (cx + w / 2 - tier_h * 0.35, b - tier_h), (cx + w / 2, b)]),
                              fill=face, stroke="#0A0710", stroke_width=1))
    parts.append(g(tier_shapes))
    edges = []
    for i in range(tiers):
        w = base_w - (base_w - top_w) * i / (tiers - 1)
        b = base_y - i * tier_h
        edges.append(f"M{fmt(cx - w / 2 + tier_h * 0.35)},{fmt(b - tier_h + 0.8)} "
                     f"H{fmt(cx + w / 2 - tier_h * 0.35)}")
    if lit:
        parts.append(el("path", d=" ".join(edges), stroke=S.GOLD, stroke_width=1.6, stroke_opacity=0.8))
    top = base_y - tiers * tier_h
    sw = top_w * 0.16
    stair = el("path", d=path_poly([(cx - sw * 1.3, base_y), (cx - sw * 0.8, top), (cx + sw * 0.8, top),
                                    (cx + sw * 1.3, base_y)]),
               fill=doc.linear(f"{ident}-stair", [(0, "#4A3A40"), (1, "#2A2028")], 0, 0, 0, 100))
    steps = el("path", d=" ".join(f"M{fmt(cx - sw * 1.3)},{fmt(y)} H{fmt(cx + sw * 1.3)}"
                                  for y in frange(base_y - 4, top, -4)), stroke="#120E16", stroke_width=1.2)
    parts.append(stair)
    parts.append(steps)
    if not shrine:
        return g(parts)
    # Shrine on the summit with fire in its door.
    sh = tier_h * 1.8
    shw = top_w * 0.45
    parts.append(el("rect", x=cx - shw / 2, y=top - sh, width=shw, height=sh, fill=face, stroke="#0A0710"))
    parts.append(el("path", d=path_poly([(cx - shw / 2 - 6, top - sh), (cx + shw / 2 + 6, top - sh),
                                         (cx + shw / 2, top - sh - tier_h * 0.9), (cx - shw / 2, top - sh - tier_h * 0.9)]),
                    fill=S.gold(doc, "v"), stroke=S.GOLD_LINE))
    door_w = shw * 0.3
    parts.append(el("rect", x=cx - door_w / 2, y=top - sh * 0.7, width=door_w, height=sh * 0.7,
                    fill=doc.linear("fire", [(0, "#FFF0A0"), (0.5, "#FF9A30"), (1, "#B02A10")], 0, 0, 0, 100),
                    filter=S.glow(doc, "#FFA040", 4, 1.0)))
    return g(parts)


def frange(a, b, step):
    out = []
    v = a
    while (step > 0 and v < b) or (step < 0 and v > b):
        out.append(v)
        v += step
    return out


def jungle(doc, w, base_y, seed, side):
    """Dark jungle silhouettes at one side of a scene."""
    rnd = random.Random(seed)
    parts = []
    for layer, col in ((0, "#122020"), (1, "#081010")):
        for _ in range(5):
            x = rnd.uniform(0, 150) if side == "left" else w - rnd.uniform(0, 150)
            y = base_y - rnd.uniform(60, 220) + layer * 70
            for _leaf in range(9):
                a = rnd.uniform(-175, -5)
                ln = rnd.uniform(45, 95)
                px, py = polar(x, y, ln, a)
                droop = 14 + ln * 0.25
                parts.append(el("path", d=f"M{fmt(x)},{fmt(y)} Q{fmt((x + px) / 2)},{fmt((y + py) / 2 - droop)} "
                                          f"{fmt(px)},{fmt(py + droop * 0.6)} "
                                          f"Q{fmt((x + px) / 2)},{fmt((y + py) / 2 - droop + 7)} {fmt(x)},{fmt(y)} Z",
                                fill=col))
            parts.append(el("path", d=f"M{fmt(x)},{fmt(y)} Q{fmt(x + rnd.uniform(-10, 10))},{fmt((y + base_y) / 2)} "
                                      f"{fmt(x + rnd.uniform(-20, 20))},{fmt(base_y + 10)}",
                            stroke=col, stroke_width=5, fill="none"))
    return g(parts)


def title(doc, text, cx, baseline, size, spacing=4):
    """The game's name in carved gold serif capitals, with a warm glow behind it."""
    halo = el("text", text, x=cx, y=baseline, font_family=TITLE_SERIF, font_size=size, font_weight="bold",
              text_anchor="middle", letter_spacing=spacing, fill="#FFB040", opacity=0.55,
              filter=S.blur(doc, size / 9.0))
    return g([halo, S.gold_text(doc, text, cx, baseline, size, family=TITLE_SERIF, spacing=spacing,
                                outline=max(1.5, size / 28.0), depth=max(2.0, size / 18.0))])


def sun_rays_ring(doc, cx, cy, r_in, r_out, n):
    """Gold rays standing out of a disk's rim."""
    d = []
    half = 180.0 / n * 0.5
    for i in range(n):
        a = i * 360.0 / n - 90
        p1, p2, p3 = polar(cx, cy, r_in, a - half), polar(cx, cy, r_out, a), polar(cx, cy, r_in, a + half)
        d.append(f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])} L{fmt(p3[0])},{fmt(p3[1])} Z")
    return g(el("path", d=" ".join(d), fill=S.gold(doc, "d"), stroke=S.GOLD_LINE, stroke_width=1.2),
             filter=S.bevel_shadow(doc, depth=2.5, soft=1.2, dx=2.5, dy=3, blur=2.5, opacity=0.7))
