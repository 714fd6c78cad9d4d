"""Full-screen pictures: game background, button bar, menu, start picture, reel separator."""

import layout as L
import parts as P
import style as S
from svg import SANS, TITLE_SERIF, el, fmt, g, polar, rounded_rect_path


# ---- reel separator ----------------------------------------------------------------------------

def reel_separator(doc):
    """A 5-pixel gold rod between the reels, lit from the left."""
    rod = doc.linear("rod", [(0, "#5A3E06"), (0.25, S.GOLD_HI), (0.5, S.GOLD), (0.8, S.GOLD_LO), (1, "#3A2804")],
                     0, 0, 100, 0)
    parts = [el("rect", x=0, y=0, width=5, height=801, fill=rod)]
    # Small bands where the rows meet, so the rod reads as carved, not flat.
    for y in range(0, 801, 128):
        parts.append(el("rect", x=0, y=y - 2, width=5, height=4, fill=S.GOLD_DEEP))
        parts.append(el("rect", x=1, y=y - 1, width=3, height=1, fill=S.GOLD_HI, opacity=0.7))
    return parts


# ---- game screen ---------------------------------------------------------------------------------

def game_background(doc):
    parts = [P.masonry(doc, 0, 0, 800, 600, 15, seed=4)]
    # Lintel with the meters.
    parts.append(el("rect", x=0, y=0, width=800, height=74,
                    fill=doc.linear("lintel", [(0, "#3A3140"), (0.6, "#27202E"), (1, "#1A1520")], 0, 0, 0, 100)))
    parts.append(el("rect", x=0, y=0, width=800, height=74, fill="#808080",
                    filter=S.grain(doc, "lintel-grain", 31, 0.8, 0.28, 0.06)))
    parts.append(P.gold_rule(doc, 0, 800, 2, 2))
    parts.append(P.fret_band(doc, 0, 74, 800, 14))
    parts.append(P.gold_rule(doc, 0, 800, 88, 2))
    boxes = {"BET": (150, 276), "WIN": (284, 482), "CREDITS": (489, 690)}
    for label, x in L.METERS:
        x1, x2 = boxes[label]
        parts.append(P.recess(doc, x1, 35, x2 - x1, 30, r=4))
        parts.append(S.outlined_text(label, (x1 + x2) / 2, 27, 12, fill=S.GOLD, outline="#1A1004", width=2.5,
                                     spacing=2))
    parts.append(P.sun_medallion(doc, 74, 40, 17))
    parts.append(P.sun_medallion(doc, 745, 40, 17))
    # Title in the frieze band above the reels.
    parts.append(el("path", d=rounded_rect_path(300, 90, 200, 23, 4), fill="#120E16", opacity=0.6))
    parts.append(P.title(doc, "ZOLBRANT", 400, 108.5, 19, spacing=6))
    # Pillars at the sides.
    for x in (0, 761):
        parts.append(pillar(doc, x, 91, 39, 420))
    # The frame around the reel window.
    parts.append(P.gold_frame(doc, L.REELS_X - 2, L.REELS_Y - 2, L.REELS_W + 4, L.REELS_H + 4, 7, r=3))
    parts.append(el("rect", x=L.REELS_X, y=L.REELS_Y, width=L.REELS_W, height=L.REELS_H, fill="#000000"))
    return parts


def pillar(doc, x, y, w, h):
    """A carved stone pillar: stacked blocks, each with a small jade glyph set into a recess."""
    parts = [el("rect", x=x, y=y, width=w, height=h,
                fill=doc.linear("pillar", [(0, "#4A4050"), (0.4, "#342C3A"), (1, "#1A1520")], 0, 0, 100, 0)),
             el("rect", x=x, y=y, width=w, height=h, fill="#808080",
                filter=S.grain(doc, "pillar-grain", 9, 0.9, 0.3, 0.06))]
    n = 5
    bh = h / n
    for i in range(n):
        by = y + i * bh
        if i:
            parts.append(P.gold_rule(doc, x, x + w, by, 2))
        px, py, pw, ph = x + 7, by + 9, w - 14, bh - 18
        parts.append(g(el("rect", x=px, y=py, width=pw, height=ph, rx=3, fill="#120E16"),
                       filter=S.inner_shadow(doc, 2, 2.5, 2, 0.9)))
        cx, cy = px + pw / 2, py + ph / 2
        kind = i % 3
        if kind == 0:
            glyph = [el("circle", cx=cx, cy=cy, r=9, fill="none", stroke=S.JADE, stroke_width=3),
                     el("circle", cx=cx, cy=cy, r=3.5, fill=S.TURQ)]
        elif kind == 1:
            glyph = [el("path", d=f"M{fmt(cx - 9)},{fmt(cy + 14)} V{fmt(cy - 6)} H{fmt(cx + 7)} V{fmt(cy + 6)} "
                                  f"H{fmt(cx - 2)} V{fmt(cy)}", fill="none", stroke=S.JADE, stroke_width=3),
                     el("path", d=f"M{fmt(cx + 9)},{fmt(cy - 14)} V{fmt(cy - 10)}", stroke=S.JADE, stroke_width=3)]
        else:
            glyph = [el("circle", cx=cx + dx, cy=cy + dy, r=3.2, fill=S.JADE)
                     for dx, dy in ((-7, -7), (7, -7), (-7, 7), (7, 7))]
            glyph.append(el("rect", x=cx - 4, y=cy - 4, width=8, height=8, fill=S.TURQ, transform=f"rotate(45 {fmt(cx)} {fmt(cy)})"))
        parts.append(g(glyph, filter=S.bevel(doc, depth=1.5, soft=0.8, shine=0.8)))
    parts.append(el("rect", x=x, y=y, width=w, height=h, fill="none", stroke="#0A0710", stroke_width=2))
    return g(parts)


# ---- button bar ------------------------------------------------------------------------------------

STYLE_OF = {1: "stone", 2: "stone", 3: "terra", 4: "terra", 5: "turq", 6: "gold", 7: "jade", 8: "jade",
            9: "jade", 10: "jade", 11: "jade", 12: "basalt"}


def bar_ground(doc):
    parts = [el("rect", x=0, y=0, width=800, height=90,
                fill=doc.linear("bar", [(0, "#2C2534"), (0.5, "#1C1724"), (1, "#0E0B14")], 0, 0, 0, 100)),
             el("rect", x=0, y=0, width=800, height=90, fill="#808080",
                filter=S.grain(doc, "bar-grain", 17, 0.8, 0.3, 0.05))]
    parts.append(P.gold_rule(doc, 0, 800, 1.5, 2.2))
    parts.append(P.fret_band(doc, 0, 72, 800, 14, ground="#100C14"))
    parts.append(P.gold_rule(doc, 0, 800, 88.5, 2))
    return parts


def bar_button(doc, number, pressed):
    _, caption, x1, x2, y1, y2 = L.BUTTONS[number - 1]
    if number == 6:
        return spin_button(doc, x1, x2, y1, y2, pressed)
    if number == 12:
        return P.button_face(doc, x1, x2, y1, y2, caption, "basalt", pressed, size=13, radius=6)
    return P.button_face(doc, x1, x2, y1, y2, caption, STYLE_OF[number], pressed, size=10.5,
                         lamp=(number == 5 and pressed))


def bar_frame(doc, pressed):
    """One frame of the bar: all buttons up, except button pressed (0 for none)."""
    parts = bar_ground(doc)
    for number in range(1, 13):
        parts.append(bar_button(doc, number, number == pressed))
    return parts


def spin_button(doc, x1, x2, y1, y2, pressed):
    """SPIN: the largest and brightest face, gold with a sun glow."""
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
    out = []
    if not pressed:
        out.append(el("ellipse", cx=cx, cy=cy, rx=(x2 - x1) / 2 + 1, ry=(y2 - y1) / 2 + 1,
                      fill=doc.radial("spin-halo", [(0, ("#FFE080", 0.0)), (0.75, ("#FFC040", 0.0)),
                                                    (0.92, ("#FFC040", 0.5)), (1, ("#FFC040", 0))])))
    out.append(P.button_face(doc, x1, x2, y1, y2, "SPIN", "gold", pressed, size=18, radius=8))
    return g(out)


def buttons(doc):
    """Frame 0 with every button up, then frame i with button i pressed.

    The resting bar is drawn once and repeated down the strip; each later frame only redraws
    its own button pressed, which covers the raised face inside the button's socket.
    """
    rest = doc.pattern("bar-rest", L.BAR_W, L.BAR_H, g(bar_frame(doc, 0)))
    frames = [el("rect", x=0, y=0, width=L.BAR_W, height=L.BAR_H * L.BAR_FRAMES, fill=rest)]
    for number in range(1, L.BAR_FRAMES):
        frames.append(g(bar_button(doc, number, True), transform=f"translate(0,{number * L.BAR_H})"))
    return frames


# ---- menu and start pictures ----------------------------------------------------------------------

def temple_at_dusk(doc, horizon, sun_y, tiers, tier_h, shrine):
    parts = [P.dusk_sky(doc, 800, 600, horizon)]
    parts.append(P.setting_sun(doc, 400, sun_y, 62))
    parts.append(P.step_pyramid(doc, 400, horizon + 50, 700, 140, tiers, tier_h, shrine=shrine))
    parts.append(P.jungle(doc, 800, horizon + 60, 5, "left"))
    parts.append(P.jungle(doc, 800, horizon + 60, 6, "right"))
    # Plaza in front.
    parts.append(el("rect", x=0, y=horizon + 50, width=800, height=600 - horizon - 50,
                    fill=doc.linear("plaza", [(0, "#2A2030"), (1, "#0E0B14")], 0, 0, 0, 100)))
    parts.append(el("rect", x=0, y=horizon + 50, width=800, height=600 - horizon - 50, fill="#808080",
                    filter=S.grain(doc, "plaza-grain", 41, 0.7, 0.3, 0.05)))
    parts.append(P.gold_rule(doc, 0, 800, horizon + 50, 2))
    # Vignette keeps the eye in the middle.
    parts.append(el("rect", x=0, y=0, width=800, height=600,
                    fill=doc.radial("vignette", [(0, ("#000000", 0)), (0.65, ("#000000", 0.05)),
                                                 (1, ("#000000", 0.65))], 50, 45, 75)))
    return parts


def menu_screen(doc):
    parts = temple_at_dusk(doc, horizon=420, sun_y=190, tiers=8, tier_h=32, shrine=False)
    parts.append(P.title(doc, "ZOLBRANT", 400, 118, 86, spacing=6))
    parts.append(S.outlined_text("QUORVEX  SUN TEMPLE", 400, 165, 15, fill=S.BONE, outline="#1A0A04", width=3,
                                 spacing=5))
    # A dark stone stela behind the buttons.
    parts.append(el("path", d=rounded_rect_path(L.MENU_X1 - 22, L.MENU_TOPS[0] - 18, L.MENU_X2 - L.MENU_X1 + 44,
                                                 L.MENU_TOPS[-1] + L.MENU_H - L.MENU_TOPS[0] + 36, 10),
                    fill="#140F1A", opacity=0.72))
    parts.append(el("path", d=rounded_rect_path(L.MENU_X1 - 22, L.MENU_TOPS[0] - 18, L.MENU_X2 - L.MENU_X1 + 44,
                                                 L.MENU_TOPS[-1] + L.MENU_H - L.MENU_TOPS[0] + 36, 10),
                    fill="none", stroke=S.gold(doc, "v"), stroke_width=2))
    for top, caption in zip(L.MENU_TOPS, L.MENU_CAPTIONS):
        if caption is None:
            parts.append(series_plaque(doc, L.MENU_X1, L.MENU_X2, top, top + L.MENU_H))
        else:
            style = "gold" if caption == "PLAY" else ("basalt" if caption == "EXIT" else "stone")
            parts.append(P.button_face(doc, L.MENU_X1, L.MENU_X2, top, top + L.MENU_H, caption, style,
                                       size=15, radius=7))
    return parts


def series_plaque(doc, x1, x2, y1, y2):
    """The carved series name, flush with the stela: it is not a button."""
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
    return g([
        el("path", d=rounded_rect_path(x1 + 4, y1 + 4, x2 - x1 - 8, y2 - y1 - 8, 4), fill="#0C0910",
           filter=S.inner_shadow(doc, 1.5, 2, 1.5, 0.9)),
        el("path", d=f"M{x1 + 12},{cy} H{cx - 44} M{cx + 44},{cy} H{x2 - 12}", stroke=S.GOLD_LO, stroke_width=1.4),
        S.outlined_text("QUORVEX", cx, cy + 5, 13, fill=S.GOLD, outline="#000000", width=2, spacing=3,
                        family=TITLE_SERIF),
    ])


def main_background(doc):
    """The start picture; the game stretches it over the area above the button bar."""
    parts = temple_at_dusk(doc, horizon=450, sun_y=270, tiers=7, tier_h=31, shrine=True)
    parts.append(P.title(doc, "ZOLBRANT", 400, 140, 116, spacing=8))
    parts.append(S.outlined_text("A  QUORVEX  SLOT  MACHINE", 400, 188, 20, fill=S.BONE, outline="#1A0A04",
                                 width=3.5, spacing=4))
    parts.append(S.outlined_text("PRESS  SPIN  TO  PLAY", 400, 540, 22, fill=S.GOLD_HI, outline="#1A0A04",
                                 width=4, spacing=5))
    return parts
