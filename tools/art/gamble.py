"""Pictures of the gamble and high-score screens: cards, roulette parts, the top-ten hall."""

import math

import layout as L
import parts as P
import style as S
from svg import SANS, TITLE_SERIF, el, fmt, g, polar, rounded_rect_path

# ---- card suits -------------------------------------------------------------------------------------

# Suits drawn in a unit box (-1..1); scaled where used.
HEART = ("M0,0.92 C-0.12,0.76 -1,0.22 -1,-0.33 C-1,-0.82 -0.42,-1.02 0,-0.55 "
         "C0.42,-1.02 1,-0.82 1,-0.33 C1,0.22 0.12,0.76 0,0.92 Z")
DIAMOND = "M0,-1 L0.74,0 L0,1 L-0.74,0 Z"
SPADE = ("M0,-0.98 C0.12,-0.8 1,-0.28 1,0.22 C1,0.66 0.48,0.8 0.1,0.46 C0.14,0.7 0.3,0.9 0.46,0.98 "
         "L-0.46,0.98 C-0.3,0.9 -0.14,0.7 -0.1,0.46 C-0.48,0.8 -1,0.66 -1,0.22 C-1,-0.28 -0.12,-0.8 0,-0.98 Z")
CLUB = ("M0,-0.96 A0.4,0.4 0 0 1 0.3,-0.28 A0.4,0.4 0 1 1 0.12,0.38 C0.16,0.68 0.3,0.88 0.46,0.98 "
        "L-0.46,0.98 C-0.3,0.88 -0.16,0.68 -0.12,0.38 A0.4,0.4 0 1 1 -0.3,-0.28 A0.4,0.4 0 0 1 0,-0.96 Z")

SUITS = [SPADE, CLUB, DIAMOND, HEART]  # suit numbers 0..3


def suit(doc, shape, cx, cy, size, red):
    paint = (S.shade(doc, "suit-red", "#FF7A6A", S.EMBER, S.EMBER_LO, "v") if red else
             doc.linear("suit-black", [(0, "#4A4452"), (0.5, "#1C1724"), (1, "#0A080E")], 0, 0, 0, 100))
    return g(el("path", d=shape, fill=paint, stroke=S.GOLD_LINE if red else S.GOLD, stroke_width=0.07),
             transform=f"translate({fmt(cx)},{fmt(cy)}) scale({fmt(size)})",
             filter=S.bevel_shadow(doc, depth=2, soft=1, dx=1.2, dy=1.5, blur=1, opacity=0.6))


def card(doc, face, border="gold"):
    """A 60 x 60 card plaque with a gold border."""
    d = rounded_rect_path(2.5, 2.5, 55, 55, 7)
    return [el("rect", x=0, y=0, width=60, height=60, fill=S.OBSIDIAN),
            g(el("path", d=d, fill=face, stroke=S.GOLD_LINE, stroke_width=1),
              filter=S.bevel(doc, depth=2.5, soft=1.5, shine=0.4)),
            el("path", d=rounded_rect_path(5.5, 5.5, 49, 49, 5), fill="none", stroke=S.gold(doc, "d"),
               stroke_width=2)]


def card_frames(doc):
    bone = S.shade(doc, "card-bone", "#FFFBF0", S.BONE, "#C8B894", "d")
    frames = []
    for number, shape in enumerate(SUITS):
        frames.append(card(doc, bone) + [suit(doc, shape, 30, 30.5, 19, number >= 2)])
    black = doc.linear("card-black", [(0, "#3A3444"), (1, "#100C16")], 0, 0, 0, 100)
    red = S.shade(doc, "card-red", "#E8584A", "#B0202A", "#5A0A10", "v")
    frames.append(card(doc, black) + [suit(doc, SPADE, 20, 24, 9, False), suit(doc, CLUB, 40, 24, 9, False),
                                      S.outlined_text("BLACK", 30, 48, 10.5, fill=S.BONE, outline="#000000",
                                                      width=2)])
    frames.append(card(doc, red) + [suit(doc, HEART, 20, 24, 9, False), suit(doc, DIAMOND, 40, 24, 9, False),
                                    S.outlined_text("RED", 30, 48, 12, fill="#FFFFFF", outline="#3A0508", width=2.2)])
    back = doc.radial("card-back", [(0, S.JADE_HI), (0.5, S.JADE), (1, S.JADE_DEEP)], 40, 35, 70)
    frames.append(card(doc, back) + [P.sun_medallion(doc, 30, 30, 11)])
    return frames


def cards(doc):
    """"DRB": spades, clubs, diamonds, hearts, black card, red card, card back; 60 x 60 each."""
    clip = doc.clip("card-clip", el("rect", x=0, y=0, width=60, height=60))
    return [g(g(f, clip_path=clip), transform=f"translate({i * 60},0)") for i, f in enumerate(card_frames(doc))]


# ---- top-ten hall -----------------------------------------------------------------------------------------

def high_score_back(doc):
    """Behind the top-ten table; the game darkens the box (50, 150)..(750, 500) and writes in it."""
    parts = [P.masonry(doc, 0, 0, 800, 600, 15, seed=12, ident="hs-wall")]
    parts.append(el("rect", x=0, y=0, width=800, height=600,
                    fill=doc.radial("hs-light", [(0, ("#FFB040", 0.25)), (0.6, ("#FF8020", 0.05)),
                                                 (1, ("#000000", 0.6))], 50, 40, 75)))
    parts.append(el("rect", x=0, y=0, width=800, height=118,
                    fill=doc.linear("hs-lintel", [(0, "#3A3140"), (1, "#1A1520")], 0, 0, 0, 100)))
    parts.append(P.fret_band(doc, 0, 118, 800, 14))
    parts.append(P.sun_medallion(doc, 80, 60, 26))
    parts.append(P.sun_medallion(doc, 720, 60, 26))
    parts.append(P.title(doc, "TOP TEN WINS", 400, 84, 56, spacing=5))
    # Gold frame just outside the box the game darkens.
    parts.append(P.gold_frame(doc, 44, 144, 712, 362, 6, r=4))
    parts.append(el("rect", x=44, y=144, width=712, height=362, fill="#100C14", opacity=0.5))
    parts.append(P.fret_band(doc, 0, 530, 800, 14))
    parts.append(S.outlined_text("CLICK ANYWHERE TO RETURN", 400, 580, 18, fill=S.GOLD_HI, outline="#000000",
                                 width=3.5, spacing=3))
    return parts


def new_best_badge(doc):
    """The new-best sign in the window's top-left corner: a lit plaque the player clicks to send."""
    parts = [S.rrect(3, 3, 144, 42, 7, fill=doc.linear("ihs-plate", [(0, "#3A2A14"), (1, "#120C08")], 0, 0, 0, 100),
                     stroke=S.GOLD_LINE, stroke_width=1.2),
             P.gold_frame(doc, 5, 5, 140, 38, 2.5, r=5),
             P.sun_medallion(doc, 24, 24, 10)]
    parts.append(S.outlined_text("NEW BEST!", 90, 22, 14, fill=S.GOLD_HI, outline="#000000", width=3, spacing=1))
    parts.append(S.outlined_text("CLICK TO SEND", 90, 37, 10, fill="#FFFFFF", outline="#000000", width=2.5,
                                 spacing=1))
    return parts
