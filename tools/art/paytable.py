"""The paytable screen: symbols and rules painted in, with a dark panel at every pay anchor.

The game writes each symbol's pays in white with a black outline right of its anchor, so
every anchor gets a recessed panel that keeps those texts readable, and the symbol stands
beside it. Symbols whose anchors sit on the left edge face outward on the left, those on
the right edge on the right; the pairs in the middle face away from each other.
"""

import layout as L
import parts as P
import style as S
import symbols as Y
from svg import SANS, el, fmt, g, rounded_rect_path

SCALE = 0.56
TW, TH = 135 * SCALE, 128 * SCALE

# Which side of its pay panel a symbol stands on.
SIDE = {"Wildcard": "left", "Tlaloc": "left", "Ace": "left", "King": "left", "Scatter": "left",
        "Sidegod": "left", "Thing": "right", "Flower": "right", "Mitclan": "right", "Queen": "right",
        "Jack": "right", "GoldSun": "right"}

PANEL_W = 94


def symbol_at(doc, name, x, y, scale=SCALE):
    if name == "Scatter":
        body = Y.scatter_frame(doc)
    elif name == "Wildcard":
        body = Y.wild_frame(doc)
    else:
        body = Y.draw(doc, name)
    return g(body, transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(scale)})")


def pay_panel(doc, name, ax, ay):
    x1, y1 = ax - 8, ay - 4
    out = [P.recess(doc, x1, y1, PANEL_W, 66, r=5, fill="#0B0810")]
    # Faint count ticks where the game writes counts 2..5, so an empty line still reads as a row.
    for n in range(2, 6):
        yy = ay + 16 * n - 32 + 7
        out.append(el("line", x1=x1 + 4, y1=yy + 6.5, x2=x1 + PANEL_W - 4, y2=yy + 6.5, stroke="#FFFFFF",
                      stroke_opacity=0.05, stroke_width=1))
    top = ay + 30 - TH / 2
    if SIDE[name] == "left":
        sx = x1 - 6 - TW
    else:
        sx = x1 + PANEL_W + 6
    out.append(g(el("rect", x=sx - 2, y=top - 2, width=TW + 4, height=TH + 4, rx=5, fill="#000000", opacity=0.6),
                 filter=S.blur(doc, 2)))
    out.append(symbol_at(doc, name, sx, top))
    return out


RULES = [
    ("WILD", "substitutes for every symbol except SCATTER."),
    ("SCATTER", "pays anywhere, times the total bet."),
    ("3 SCATTERS", "start 20 RIDARUVIVIR free games, pays \u00d72."),
    ("SUN DISK", "in free games can turn idols and masks WILD."),
    ("4 FLOWERS", "in free games start the FLOWER BONUS:"),
    ("", "5 respins; each Flower held wins a RUZIVARODOZI"),
    ("", "free game with pays \u00d73 and more wilds."),
]


def rules(doc, x, y, w, h):
    out = [P.recess(doc, x, y, w, h, r=8, fill="#120D18")]
    cx = x + w / 2
    out.append(S.outlined_text("LINE WINS PAY LEFT TO RIGHT ON 20 LINES", cx, y + 22, 12, fill=S.GOLD,
                               outline="#000000", width=2.5, spacing=1))
    out.append(S.outlined_text("Highest win per line. Pays shown at the current bet.", cx, y + 39, 10.5,
                               fill=S.BONE, outline="#000000", width=2.2, weight="normal"))
    # Morvishface has no pay anchor: its pays are painted here as multiples of the line bet.
    my = y + 50
    out.append(symbol_at(doc, "Morvishface", x + 14, my, 0.42))
    tx = x + 14 + 135 * 0.42 + 10
    out.append(S.outlined_text("MORVISHFACE", tx, my + 18, 12, fill=S.TURQ_HI, outline="#000000", width=2.5,
                               anchor="start", spacing=1))
    gap = "\u00a0" * 4
    out.append(S.outlined_text(f"5 \u00d7 100{gap}4 \u00d7 50{gap}3 \u00d7 30{gap}line bet", tx, my + 38, 11.5,
                               fill="#FFFFFF", outline="#000000", width=2.4, anchor="start"))
    ry = my + 68
    for key, text in RULES:
        if key:
            out.append(S.outlined_text(key, x + 16, ry, 11, fill=S.GOLD, outline="#000000", width=2.4,
                                       anchor="start"))
        out.append(S.outlined_text(text, x + 96, ry, 10.5, fill=S.BONE, outline="#000000", width=2.2,
                                   anchor="start", weight="normal"))
        ry += 18
    return out


def paytable(doc):
    parts = [P.masonry(doc, 0, 0, 800, 600, 15, seed=8, ident="pt-wall")]
    parts.append(el("rect", x=0, y=0, width=800, height=600,
                    fill=doc.radial("pt-vignette", [(0, ("#000000", 0)), (0.7, ("#000000", 0.2)),
                                                    (1, ("#000000", 0.7))], 50, 50, 72)))
    # Title lintel.
    parts.append(el("rect", x=0, y=0, width=800, height=72,
                    fill=doc.linear("pt-lintel", [(0, "#3A3140"), (1, "#1A1520")], 0, 0, 0, 100)))
    parts.append(P.fret_band(doc, 0, 72, 800, 12))
    parts.append(P.sun_medallion(doc, 60, 38, 17))
    parts.append(P.sun_medallion(doc, 740, 38, 17))
    parts.append(P.title(doc, "PAYTABLE", 400, 54, 42, spacing=8))
    for name, ax, ay in L.PAY_ANCHORS:
        parts += pay_panel(doc, name, ax, ay)
    parts += rules(doc, 222, 286, 372, 262)
    parts += badge(doc, 22, 190, 190, 86, "FREE GAMES", ["3 or more SCATTERS:", "20 games, all pays \u00d72"])
    parts += badge(doc, 600, 190, 190, 86, "FLOWER BONUS", ["4 FLOWERS in free games:", "5 respins, pays \u00d73"])
    parts.append(S.outlined_text("ZOLBRANT  \u00b7  A QUORVEX SLOT MACHINE", 400, 578, 12, fill=S.GOLD,
                                 outline="#000000", width=2.5, spacing=3))
    return parts


def badge(doc, x, y, w, h, heading, lines):
    """A gold-framed plaque advertising a feature."""
    cx = x + w / 2
    out = [P.recess(doc, x, y, w, h, r=7, fill="#16101C")]
    out.append(P.gold_rule(doc, x + 30, x + w - 30, y + 36, 1.2))
    out.append(S.outlined_text(heading, cx, y + 27, 15, fill=S.GOLD_HI, outline="#000000", width=2.8, spacing=2))
    for i, line in enumerate(lines):
        out.append(S.outlined_text(line, cx, y + 50 + 18 * i, 11, fill=S.BONE, outline="#000000", width=2.2,
                                   weight="normal"))
    return out
