"""The fourteen reel symbols, each drawn in a 135 x 128 box on its stone plaque.

The richer the pay, the richer the colour and the more gold: letters sit on plain stone,
the idols get a gold-trimmed plaque, the Flower and the stone face a gold rim, the wild
is a gold tablet of its own.
"""

import style as S
import tile as T
from svg import SERIF, el, fmt, g, path_poly, polar, pts, rounded_rect_path, star_points

W, H = T.W, T.H
CX, CY = W / 2, H / 2


# ---- letters -------------------------------------------------------------------

LETTERS = {
    # name: (glyph, accent, gem colour)
    "King": ("K", "jade", S.JADE),
    "Queen": ("Q", "turq", S.TURQ),
    "Jack": ("J", "terra", S.TERRA),
    "Ace": ("A", "bone", S.BONE),
}


def letter(doc, name):
    glyph, accent, gem_col = LETTERS[name]
    parts = [T.tile(doc, accent, "stone")]
    # A carved sun-ring behind the glyph in the accent colour, so each letter has its own hue.
    ring = T.INLAY[accent]
    parts.append(T.sun_rays(doc, CX, CY + 2, 34, 52, 16, ring, opacity=0.22))
    parts.append(el("circle", cx=CX, cy=CY + 2, r=38, fill="none", stroke=ring, stroke_width=3,
                    stroke_opacity=0.5))
    parts.append(el("circle", cx=CX, cy=CY + 2, r=32, fill=ring, fill_opacity=0.16))
    size = 86
    baseline = CY + 2 + 0.365 * size
    if glyph == "Q":
        baseline -= 5
    parts.append(S.gold_text(doc, glyph, CX, baseline, size, family=SERIF, outline=3.0, depth=3.5))
    return g(parts)


def relief(doc, body, depth=3.0, soft=1.4, dx=2.0, dy=2.5, blur=1.6, opacity=0.7):
    """Raised relief on the plaque: bevel lit from the top left and a shadow to the lower right."""
    return g(body, filter=S.bevel_shadow(doc, depth=depth, soft=soft, dx=dx, dy=dy, blur=blur, opacity=opacity))


def petal(length, width, angle, cx, cy, **kw):
    """A pointed petal or feather from (cx, cy) outwards at the given angle (0 = up)."""
    l, w = length, width
    d = (f"M0,0 C{fmt(w)},{fmt(-l * 0.22)} {fmt(w * 0.95)},{fmt(-l * 0.72)} 0,{fmt(-l)} "
         f"C{fmt(-w * 0.95)},{fmt(-l * 0.72)} {fmt(-w)},{fmt(-l * 0.22)} 0,0 Z")
    return el("path", d=d, transform=f"translate({fmt(cx)},{fmt(cy)}) rotate({fmt(angle)})", **kw)


def gem(doc, cx, cy, r, colour="turq"):
    """A cabochon: coloured dome with a gold bezel and a glint at the top left."""
    paint = {"turq": S.turq(doc, "r"), "jade": S.jade(doc, "r"), "terra": S.terra(doc, "r"),
             "ember": S.shade(doc, "ember", "#FF8A80", S.EMBER, S.EMBER_LO, "r")}[colour]
    return g([
        el("circle", cx=cx, cy=cy, r=r + 1.8, fill=S.gold(doc, "d"), stroke=S.GOLD_LINE, stroke_width=1),
        el("circle", cx=cx, cy=cy, r=r, fill=paint),
        el("ellipse", cx=cx - r * 0.35, cy=cy - r * 0.4, rx=r * 0.35, ry=r * 0.22, fill="#FFFFFF",
           opacity=0.75, transform=f"rotate(-35 {fmt(cx - r * 0.35)} {fmt(cy - r * 0.4)})"),
    ])


# ---- Flower ----------------------------------------------------------------------

def flower_figure(doc, cx, cy, scale=1.0):
    """The jade-and-gold temple flower; the bonus symbol, so it glows."""
    s = scale
    jade_p = doc.radial("petal-jade", [(0, "#B8F5D8"), (0.35, S.JADE_HI), (0.7, S.JADE), (1, S.JADE_LO)],
                        0, 0, 48, user=True)
    gold_p = doc.radial("petal-gold", [(0, S.GOLD_HI), (0.5, S.GOLD), (1, S.GOLD_LO)], 0, 0, 32, user=True)
    outer = [petal(46, 15, a, 0, 0, fill=jade_p, stroke=S.GOLD, stroke_width=1.8)
             for a in range(0, 360, 45)]
    inner = [petal(31, 11, a + 22.5, 0, 0, fill=gold_p, stroke=S.GOLD_LINE, stroke_width=1.2)
             for a in range(0, 360, 45)]
    veins = el("path", d=" ".join(
        f"M{fmt(polar(0, 0, 12, a - 90)[0])},{fmt(polar(0, 0, 12, a - 90)[1])} "
        f"L{fmt(polar(0, 0, 38, a - 90)[0])},{fmt(polar(0, 0, 38, a - 90)[1])}" for a in range(0, 360, 45)),
        stroke=S.JADE_DEEP, stroke_width=1.3, stroke_opacity=0.7, fill="none")
    halo = el("circle", cx=0, cy=0, r=64, fill=doc.radial("flower-halo", [(0, (S.TURQ_HI, 0.95)),
                                                                        (0.6, (S.TURQ, 0.55)),
                                                                        (1, (S.TURQ, 0))]))
    dots = [el("circle", cx=polar(0, 0, 15.5, a)[0], cy=polar(0, 0, 15.5, a)[1], r=1.7, fill=S.GOLD_HI)
            for a in range(0, 360, 30)]
    body = [halo,
            relief(doc, outer + [veins], depth=3.0, soft=1.5),
            relief(doc, inner, depth=2.5, soft=1.2, dx=1.5, dy=2.0),
            g(dots),
            gem(doc, 0, 0, 10.5, "turq")]
    return g(body, transform=f"translate({fmt(cx)},{fmt(cy)}) scale({fmt(s)})")


def flower(doc):
    rays = T.sun_rays(doc, CX, CY, 20, 75, 16, S.TURQ_HI, opacity=0.3, width_deg=5)
    return g([T.tile(doc, "jade", "gold"), rays, flower_figure(doc, CX, CY, 1.12)])


# ---- Mitclan: feathered warrior mask ----------------------------------------------

def mitclan(doc):
    parts = [T.tile(doc, "terra", "bronze")]
    px, py = CX, 76
    # Two rows of feathers: long turquoise behind, shorter jade in front, red-tipped.
    back, front = [], []
    for i in range(13):
        a = -84 + i * 14
        back.append(petal(62, 8.5, a, px, py, fill=S.turq(doc, "d"), stroke="#06303A", stroke_width=1))
        tip = polar(px, py, 56, a - 90)
        back.append(el("circle", cx=tip[0], cy=tip[1], r=3.2, fill=S.TERRA, stroke=S.TERRA_LO, stroke_width=0.8))
    for i in range(12):
        a = -77 + i * 14
        front.append(petal(48, 8, a, px, py, fill=S.jade(doc, "d"), stroke=S.JADE_DEEP, stroke_width=1))
        q0, q1 = polar(px, py, 14, a - 90), polar(px, py, 44, a - 90)
        front.append(el("line", x1=q0[0], y1=q0[1], x2=q1[0], y2=q1[1], stroke=S.GOLD_HI, stroke_width=1.1))
    parts.append(relief(doc, back, depth=2.0, soft=1.0, dx=1.5, dy=2, blur=1.5))
    parts.append(relief(doc, front, depth=2.0, soft=1.0, dx=1.5, dy=2, blur=1.5))
    face_d = "M39,55 H96 C99,80 92,100 67.5,113 C43,100 36,80 39,55 Z"
    face = [
        el("path", d=face_d, fill=S.shade(doc, "mask", "#FFEBB0", S.GOLD_MID, "#7A4A0A", "d"),
           stroke=S.GOLD_LINE, stroke_width=1.6),
        # War paint across the eyes.
        el("path", d="M40,66 H95 L94,80 H41 Z", fill=S.TERRA),
        el("path", d="M40,66 H95", stroke="#3A0E06", stroke_width=1),
        el("path", d="M41,80 H94", stroke="#3A0E06", stroke_width=1),
        # Nose.
        el("path", d="M67.5,70 L62,92 Q67.5,95 73,92 Z", fill=S.GOLD, stroke=S.GOLD_LINE, stroke_width=1),
        # Open mouth with teeth, jade labret below.
        el("path", d="M55,97 Q67.5,94 80,97 Q67.5,106 55,97 Z", fill="#2A0A04", stroke=S.GOLD_LINE, stroke_width=1),
        el("path", d="M59,97.5 v2.5 M63.5,96.5 v3 M67.5,96 v3 M71.5,96.5 v3 M76,97.5 v2.5", stroke=S.BONE,
           stroke_width=2),
    ]
    parts.append(relief(doc, face, depth=2.5, soft=1.4))
    for x, flip in ((53, 1), (82, -1)):
        parts.append(el("path", d=f"M{fmt(x - 9 * flip)},73 Q{fmt(x)},66.5 {fmt(x + 9 * flip)},72.5 "
                                  f"Q{fmt(x)},78 {fmt(x - 9 * flip)},73 Z", fill="#FFF6E0", stroke="#1A0A06",
                        stroke_width=1.2))
        parts.append(el("circle", cx=x + 0.5 * flip, cy=72.6, r=2.8, fill="#1A0A06"))
        parts.append(el("circle", cx=x - 0.6, cy=71.6, r=0.8, fill="#FFFFFF"))
    parts.append(gem(doc, CX, 107, 3.2, "jade"))
    band = [el("path", d="M35,47 H100 L97,58 H38 Z", fill=S.gold(doc, "v"), stroke=S.GOLD_LINE, stroke_width=1.4)]
    parts.append(relief(doc, band, depth=2.0, soft=1.0))
    for x in (46, 57, 67.5, 78, 89):
        parts.append(gem(doc, x, 52.5, 2.8, "turq" if x == 67.5 else "jade"))
    for x in (34, 101):
        parts.append(relief(doc, [el("circle", cx=x, cy=78, r=9, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE,
                                     stroke_width=1.2),
                                  el("circle", cx=x, cy=78, r=5.5, fill=S.jade(doc, "r"), stroke=S.GOLD_LINE,
                                     stroke_width=1),
                                  el("circle", cx=x, cy=78, r=2, fill=S.JADE_DEEP)], depth=2, soft=1))
        parts.append(petal(14, 3, 180, x, 86, fill=S.TERRA, stroke=S.TERRA_LO, stroke_width=0.8))
    return g(parts)


# ---- Thing: crouching jaguar idol ---------------------------------------------------

def rosette(x, y, r, colour="#2A1406"):
    """A jaguar rosette: a broken ring round a darker centre."""
    return g([el("circle", cx=x, cy=y, r=r, fill="none", stroke=colour, stroke_width=max(1.2, r * 0.42),
                 stroke_dasharray=f"{fmt(r * 1.25)} {fmt(r * 0.55)}"),
              el("circle", cx=x, cy=y, r=r * 0.38, fill=colour, opacity=0.75)])


def thing(doc):
    parts = [T.tile(doc, "dusk", "bronze")]
    fur = doc.radial("fur", [(0, "#FFD98A"), (0.45, "#F0A03A"), (0.8, "#B8621A"), (1, "#6E3408")], 42, 30, 75)
    fur_dark = doc.linear("fur-body", [(0, "#E8922E"), (0.6, "#A8561A"), (1, "#5A2A08")], 0, 0, 0, 100)
    # Stone pedestal.
    ped = [el("path", d="M22,104 H113 V118 H22 Z", fill=S.stone(doc, "v"), stroke="#120E16", stroke_width=1.2),
           el("path", d="M28,98 H107 V105 H28 Z", fill=S.gold(doc, "v"), stroke=S.GOLD_LINE, stroke_width=1)]
    parts.append(relief(doc, ped, depth=2, soft=1))
    # Crouching body and forelegs.
    body = [el("path", d="M30,100 C28,84 36,72 48,68 L87,68 C99,72 107,84 105,100 Z", fill=fur_dark,
               stroke=S.INK, stroke_width=1.4),
            el("path", d="M38,100 C38,88 40,80 46,76 L56,76 C58,84 58,92 58,100 Z", fill=fur, stroke=S.INK,
               stroke_width=1.3),
            el("path", d="M97,100 C97,88 95,80 89,76 L79,76 C77,84 77,92 77,100 Z", fill=fur, stroke=S.INK,
               stroke_width=1.3),
            el("ellipse", cx=47, cy=100, rx=12, ry=5.5, fill=fur, stroke=S.INK, stroke_width=1.3),
            el("ellipse", cx=88, cy=100, rx=12, ry=5.5, fill=fur, stroke=S.INK, stroke_width=1.3),
            el("path", d="M40,101 v3 M45,102 v3 M50,102 v3 M85,102 v3 M90,102 v3 M95,101 v3", stroke=S.INK,
               stroke_width=1.2),
            rosette(47, 86, 3), rosette(88, 86, 3), rosette(36, 82, 2.6), rosette(99, 82, 2.6)]
    parts.append(relief(doc, body, depth=2.2, soft=1.3))
    # Gold collar with jade.
    collar = [el("path", d="M40,70 Q67.5,86 95,70 L93,77 Q67.5,93 42,77 Z", fill=S.gold(doc, "v"),
                 stroke=S.GOLD_LINE, stroke_width=1.2)]
    parts.append(relief(doc, collar, depth=2, soft=1))
    for x, y in ((52, 79.5), (67.5, 84), (83, 79.5)):
        parts.append(gem(doc, x, y, 2.6, "jade"))
    # Ears, then the head over them.
    ears = [el("path", d="M32,36 C28,26 31,17 40,17 C45,19 47,24 46,29 Z", fill=fur, stroke=S.INK, stroke_width=1.4),
            el("path", d="M103,36 C107,26 104,17 95,17 C90,19 88,24 89,29 Z", fill=fur, stroke=S.INK,
               stroke_width=1.4),
            el("path", d="M35,31 C33,25 35,21 40,21 C42,23 43,25 42,28 Z", fill="#3A1808"),
            el("path", d="M100,31 C102,25 100,21 95,21 C93,23 92,25 93,28 Z", fill="#3A1808")]
    parts.append(relief(doc, ears, depth=2, soft=1))
    head_d = ("M67.5,21 C88,21 102,27 106,40 C110,52 108,62 100,69 C92,76 80,79 67.5,79 C55,79 43,76 35,69 "
              "C27,62 25,52 29,40 C33,27 47,21 67.5,21 Z")
    head = [el("path", d=head_d, fill=fur, stroke=S.INK, stroke_width=1.6)]
    for (x, y, r) in ((52, 30, 3.2), (67.5, 27, 3.6), (83, 30, 3.2), (41, 35, 2.6), (94, 35, 2.6), (60, 35, 2.2),
                      (75, 35, 2.2), (34, 52, 3), (101, 52, 3), (38, 63, 2.4), (97, 63, 2.4)):
        head.append(rosette(x, y, r))
    head += [
        # Muzzle.
        el("path", d="M67.5,52 C58,50 48,56 49,65 C50,73 59,76 67.5,73 C76,76 85,73 86,65 C87,56 77,50 67.5,52 Z",
           fill="#F8E8C8", stroke="#7A5A30", stroke_width=1),
        # Snarling mouth with fangs.
        el("path", d="M55,66 C58,78 77,78 80,66 C74,70 61,70 55,66 Z", fill="#5A0E08", stroke=S.INK, stroke_width=1.2),
        el("path", d="M58,67 L60.5,76 L63,68.5 Z M72,68.5 L74.5,76 L77,67 Z", fill="#FFFBEA", stroke="#6A5A40",
           stroke_width=0.7),
        el("path", d="M63,75 L64.5,71 L66,75.5 Z M69,75.5 L70.5,71 L72,75 Z", fill="#FFFBEA", stroke="#6A5A40",
           stroke_width=0.6),
        # Broad nose.
        el("path", d="M59,52 C59,48 76,48 76,52 C76,57 70,60 67.5,62 C65,60 59,57 59,52 Z", fill="#3A1A10",
           stroke=S.INK, stroke_width=1),
        el("path", d="M67.5,62 V66", stroke=S.INK, stroke_width=1.3),
    ]
    parts.append(relief(doc, head, depth=2.4, soft=1.6))
    for x, flip in ((50, 1), (85, -1)):
        eye = (f"M{fmt(x - 10 * flip)},{46} Q{fmt(x - 2 * flip)},{43} {fmt(x + 9 * flip)},{49.5} "
               f"Q{fmt(x)},{54} {fmt(x - 10 * flip)},{46} Z")
        parts.append(g([el("path", d=eye, fill=doc.radial("cat-eye", [(0, "#F0FFB8"), (0.5, "#8CF07A"),
                                                                       (1, "#1E7A3A")], 50, 50, 60),
                            stroke=S.INK, stroke_width=1.3),
                        el("ellipse", cx=x + flip, cy=48.5, rx=1.3, ry=3.6, fill=S.INK)],
                       filter=S.glow(doc, "#9CFF8A", 2.2, 0.9)))
    # Heavy brows pressed down over the eyes.
    parts.append(el("path", d="M36,39 L61,44.5 L60,47 L37,42.5 Z M99,39 L74,44.5 L75,47 L98,42.5 Z", fill="#2A1206"))
    parts.append(el("path", d="M49,63 L33,59 M49,66 L32,67 M86,63 L102,59 M86,66 L103,67", stroke="#FFF2D8",
                    stroke_width=0.8, opacity=0.8))
    return g(parts)


# ---- Tlaloc: rain-god mask ---------------------------------------------------------------

def tlaloc(doc):
    parts = [T.tile(doc, "turq", "bronze")]
    face_paint = S.shade(doc, "tlaloc", "#9FF0E0", "#2EB0A8", "#0E5A5A", "d")
    band = [el("path", d="M27,24 H108 V40 H27 Z", fill=S.jade(doc, "v"), stroke=S.JADE_DEEP, stroke_width=1.4),
            el("path", d="M29,36 L35,28 L41,36 L47,28 L53,36 L59,28 L65,36 L71,28 L77,36 L83,28 L89,36 L95,28 "
                         "L101,36 L106,30", stroke=S.BONE, stroke_width=2, fill="none")]
    parts.append(relief(doc, band, depth=2, soft=1))
    face = [el("path", d="M31,40 H104 V88 C104,104 92,112 67.5,112 C43,112 31,104 31,88 Z", fill=face_paint,
               stroke="#062E30", stroke_width=1.6),
            # Side plates with rain drops.
            el("path", d="M24,44 H33 V92 H24 Z M111,44 H102 V92 H111 Z", fill=S.jade(doc, "v"), stroke="#062E30",
               stroke_width=1.2)]
    parts.append(relief(doc, face, depth=2.5, soft=1.6))
    for y in (54, 68, 82):
        for x in (28.5, 106.5):
            parts.append(el("path", d=f"M{x},{y - 5} Q{x + 3.5},{y + 1} {x},{y + 3} Q{x - 3.5},{y + 1} {x},{y - 5} Z",
                            fill=S.TURQ_HI, stroke="#062E30", stroke_width=0.8))
    # Goggle eyes.
    for x in (50, 85):
        parts.append(relief(doc, [el("circle", cx=x, cy=60, r=15, fill=S.gold(doc, "d"), stroke=S.GOLD_LINE,
                                     stroke_width=1.4),
                                  el("circle", cx=x, cy=60, r=10, fill=S.bone(doc, "r"), stroke="#3A3020",
                                     stroke_width=1.2)], depth=3, soft=1.3))
        parts.append(el("circle", cx=x + 1.2, cy=61, r=5, fill="#0A1418"))
        parts.append(el("circle", cx=x - 1.5, cy=58, r=1.6, fill="#FFFFFF"))
    # Curled upper lip.
    lip = [el("path", d=("M38,84 C38,76 48,74 52,80 C56,86 62,82 67.5,82 C73,82 79,86 83,80 C87,74 97,76 97,84 "
                         "C97,90 90,92 87,88 C84,92 76,92 67.5,92 C59,92 51,92 48,88 C45,92 38,90 38,84 Z"),
              fill=S.shade(doc, "lip", "#5FD8D0", "#1A8A88", "#084848", "v"), stroke="#042628", stroke_width=1.4),
           el("circle", cx=44, cy=84, r=3, fill="none", stroke=S.BONE, stroke_width=1.4),
           el("circle", cx=91, cy=84, r=3, fill="none", stroke=S.BONE, stroke_width=1.4)]
    parts.append(relief(doc, lip, depth=2.5, soft=1.2))
    fangs = [el("path", d=f"M{x - 4.5},91 L{x},{91 + ln} L{x + 4.5},91 Z", fill=S.bone(doc, "v"), stroke="#3A3020",
                stroke_width=1) for x, ln in ((54, 14), (63, 10), (72, 10), (81, 14))]
    parts.append(relief(doc, fangs, depth=1.5, soft=0.8, dx=1.2, dy=1.5))
    return g(parts)


# ---- Wildcard: gold tablet lettered WILD ----------------------------------------------------

WILD_RAYS = 16


def wild_background(doc, glow_level=0.0, ray_turn=0.0):
    """Sunburst behind the tablet. glow_level 0..1 drives the pulse; ray_turn turns the burst,
    which repeats every 360 / WILD_RAYS degrees."""
    parts = []
    wedges = []
    for i in range(WILD_RAYS):
        a = ray_turn + i * 360.0 / WILD_RAYS - 90
        p1, p2 = polar(CX, CY + 2, 95, a - 6.5), polar(CX, CY + 2, 95, a + 6.5)
        wedges.append(f"M{fmt(CX)},{fmt(CY + 2)} L{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])} Z")
    clip = doc.clip("wild-field", el("rect", x=10, y=10, width=W - 20, height=H - 20, rx=6))
    parts.append(g(el("path", d=" ".join(wedges),
                      fill=doc.radial("wild-ray", [(0, ("#FFF6D0", 0.95)), (0.5, ("#FFD060", 0.55)),
                                                   (1, ("#FF9020", 0.0))], CX, CY + 2, 80, user=True),
                      opacity=0.35 + 0.65 * glow_level), clip_path=clip))
    parts.append(el("ellipse", cx=CX, cy=CY + 4, rx=66, ry=46,
                    fill=doc.radial("wild-glow", [(0, ("#FFF6D0", 1.0)), (0.45, ("#FFD060", 0.6)),
                                                  (1, ("#FF9020", 0))]), opacity=0.25 + 0.75 * glow_level))
    return g(parts)


def wild_tablet(doc):
    """The gold tablet with WILD under a rising-sun crest."""
    parts = []
    crest_rays = []
    for i in range(9):
        a = -180 + i * 22.5
        p1, p2, p3 = polar(CX, 44, 15, a - 7), polar(CX, 44, 27, a), polar(CX, 44, 15, a + 7)
        crest_rays.append(f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])} L{fmt(p3[0])},{fmt(p3[1])} Z")
    crest = [el("path", d=" ".join(crest_rays), fill=S.gold(doc, "d"), stroke=S.GOLD_LINE, stroke_width=1),
             el("path", d=f"M{fmt(CX - 16)},44 A16,16 0 0 1 {fmt(CX + 16)},44 Z", fill=S.gold(doc, "r"),
                stroke=S.GOLD_LINE, stroke_width=1.2)]
    parts.append(relief(doc, crest, depth=2.5, soft=1.2))
    parts.append(gem(doc, CX, 37, 4.2, "ember"))
    tab = rounded_rect_path(13, 44, 109, 46, 7)
    parts.append(g([el("path", d=tab, fill=S.gold(doc, "v"), stroke=S.GOLD_LINE, stroke_width=2)],
                   filter=S.bevel_shadow(doc, depth=4, soft=2.2, dx=2.5, dy=3, blur=2.2, opacity=0.8)))
    parts.append(el("path", d=rounded_rect_path(18, 49, 99, 36, 4), fill="#7A1A10", opacity=0.18))
    parts.append(el("path", d=rounded_rect_path(18, 49, 99, 36, 4), fill="none", stroke=S.GOLD_DEEP,
                    stroke_width=1.3, opacity=0.9))
    parts.append(el("path", d=rounded_rect_path(19, 50, 99, 36, 4), fill="none", stroke=S.GOLD_HI,
                    stroke_width=0.8, opacity=0.8))
    parts.append(g(el("text", "WILD", x=CX, y=80, font_family=SERIF, font_size=31, font_weight="bold",
                      text_anchor="middle", letter_spacing=0.5,
                      fill=S.shade(doc, "wildink", "#FF7A66", "#C8202C", "#5A0810", "v"), stroke="#2A0306",
                      stroke_width=2.4, stroke_linejoin="round", paint_order="stroke"),
                   filter=S.bevel_shadow(doc, depth=2.0, soft=0.9, dx=1, dy=1.4, blur=0.8, opacity=0.6)))
    return g(parts)


def sparkle(cx, cy, r, opacity):
    """A four-pointed glint."""
    return el("polygon", points=pts(star_points(cx, cy, r, r * 0.18, 4, rot=-90)), fill="#FFFDF0",
              opacity=opacity)


def wild_base(doc):
    """The part under the sunburst that never moves."""
    return g([T.tile(doc, "ember", "gold", motif=False),
              el("rect", x=10, y=10, width=W - 20, height=H - 20, rx=6,
                 fill=doc.radial("wild-sky", [(0, "#FFD27A"), (0.3, "#D8642A"), (0.7, "#6A1618"),
                                              (1, "#24070C")], 50, 52, 60))])


def wild_light(doc, glow_level=0.0, ray_turn=0.0):
    """The moving light between the sky and the tablet."""
    parts = [wild_background(doc, glow_level, ray_turn)]
    if glow_level > 0:
        parts.append(el("path", d=rounded_rect_path(7, 36, 121, 60, 12), fill="#FFF0A0",
                        opacity=0.95 * glow_level, filter=S.blur(doc, 5)))
    return g(parts)


def wild_shine(doc, shine=None, glints=()):
    """The moving light over the tablet: the shine band and glints."""
    parts = []
    if shine is not None:
        tab = rounded_rect_path(13, 44, 109, 46, 7)
        clip = doc.clip("wild-tab-clip", el("path", d=tab))
        band = el("path", d=f"M{fmt(shine - 12)},40 L{fmt(shine + 6)},40 L{fmt(shine - 12)},94 "
                            f"L{fmt(shine - 30)},94 Z",
                  fill=doc.linear("shine", [(0, ("#FFFFFF", 0)), (0.5, ("#FFFFFF", 0.9)), (1, ("#FFFFFF", 0))],
                                  0, 0, 100, 0))
        parts.append(g(band, clip_path=clip))
    for (x, y, r, o) in glints:
        parts.append(sparkle(x, y, r, o))
    return g(parts)


def wild_frame(doc, glow_level=0.0, shine=None, ray_turn=0.0, glints=()):
    return g([wild_base(doc), wild_light(doc, glow_level, ray_turn), wild_tablet(doc),
              wild_shine(doc, shine, glints)])


def wildcard(doc):
    return wild_frame(doc)


# ---- GoldSun: radiant sun disk with a face ---------------------------------------------------

def sun_face(doc, cx, cy, r, rays=True, detail=1.0):
    """A sun disk with a calm face; used on the symbol and, large, over the reels."""
    parts = []
    if rays:
        long_r, short_r = r * 1.62, r * 1.33
        d = []
        for i in range(16):
            a = i * 22.5 - 90
            rr = long_r if i % 2 == 0 else short_r
            wd = 9.0 if i % 2 == 0 else 7.0
            p1, p2, p3 = polar(cx, cy, r * 0.9, a - wd), polar(cx, cy, rr, a), polar(cx, cy, r * 0.9, a + wd)
            d.append(f"M{fmt(p1[0])},{fmt(p1[1])} L{fmt(p2[0])},{fmt(p2[1])} L{fmt(p3[0])},{fmt(p3[1])} Z")
        parts.append(relief(doc, el("path", d=" ".join(d), fill=S.gold(doc, "d"), stroke=S.GOLD_LINE,
                                    stroke_width=1.2), depth=2.5, soft=1.0))
    disk = [el("circle", cx=cx, cy=cy, r=r, fill=S.gold(doc, "r"), stroke=S.GOLD_LINE, stroke_width=1.6),
            el("circle", cx=cx, cy=cy, r=r * 0.84, fill="none", stroke=S.GOLD_DEEP, stroke_width=1.2,
               stroke_dasharray=f"{fmt(r * 0.12)} {fmt(r * 0.08)}")]
    parts.append(relief(doc, disk, depth=3, soft=1.6))
    k = r / 30.0
    line = S.GOLD_DEEP
    face = [
        el("path", d=f"M{fmt(cx - 16 * k)},{fmt(cy - 9 * k)} Q{fmt(cx - 10 * k)},{fmt(cy - 14 * k)} "
                     f"{fmt(cx - 4 * k)},{fmt(cy - 9 * k)} M{fmt(cx + 16 * k)},{fmt(cy - 9 * k)} "
                     f"Q{fmt(cx + 10 * k)},{fmt(cy - 14 * k)} {fmt(cx + 4 * k)},{fmt(cy - 9 * k)}",
           stroke=line, stroke_width=2 * k, fill="none", stroke_linecap="round"),
        el("path", d=f"M{fmt(cx - 15 * k)},{fmt(cy - 3 * k)} Q{fmt(cx - 10 * k)},{fmt(cy - 7 * k)} "
                     f"{fmt(cx - 5 * k)},{fmt(cy - 3 * k)} Q{fmt(cx - 10 * k)},{fmt(cy)} {fmt(cx - 15 * k)},{fmt(cy - 3 * k)} Z "
                     f"M{fmt(cx + 15 * k)},{fmt(cy - 3 * k)} Q{fmt(cx + 10 * k)},{fmt(cy - 7 * k)} "
                     f"{fmt(cx + 5 * k)},{fmt(cy - 3 * k)} Q{fmt(cx + 10 * k)},{fmt(cy)} {fmt(cx + 15 * k)},{fmt(cy - 3 * k)} Z",
           fill="#4A2A04"),
        el("path", d=f"M{fmt(cx)},{fmt(cy - 6 * k)} L{fmt(cx - 4 * k)},{fmt(cy + 6 * k)} Q{fmt(cx)},{fmt(cy + 8 * k)} "
                     f"{fmt(cx + 4 * k)},{fmt(cy + 6 * k)}", stroke=line, stroke_width=1.6 * k, fill="none",
           stroke_linejoin="round"),
        el("path", d=f"M{fmt(cx - 10 * k)},{fmt(cy + 12 * k)} Q{fmt(cx)},{fmt(cy + 20 * k)} {fmt(cx + 10 * k)},{fmt(cy + 12 * k)} "
                     f"Q{fmt(cx)},{fmt(cy + 15 * k)} {fmt(cx - 10 * k)},{fmt(cy + 12 * k)} Z", fill="#5A1A08",
           stroke=line, stroke_width=1.2 * k),
        el("circle", cx=cx - 18 * k, cy=cy + 6 * k, r=4 * k, fill=S.TERRA, opacity=0.45),
        el("circle", cx=cx + 18 * k, cy=cy + 6 * k, r=4 * k, fill=S.TERRA, opacity=0.45),
    ]
    parts.append(g(face, filter=S.bevel(doc, depth=1.5, soft=0.7, shine=0.6)))
    return g(parts)


def goldsun(doc):
    parts = [T.tile(doc, "ember", "stone")]
    parts.append(el("circle", cx=CX, cy=CY, r=56, fill=doc.radial("sun-halo", [(0, ("#FFE9A0", 0.85)),
                                                                           (0.55, ("#F29A3A", 0.35)),
                                                                           (1, ("#C8553D", 0))])))
    parts.append(sun_face(doc, CX, CY, 30))
    return g(parts)


# ---- Morvishface: stern carved stone face --------------------------------------------------------

def morvishface(doc):
    parts = [T.tile(doc, "dusk", "gold")]
    skin = S.shade(doc, "carved", "#C9C0CC", "#8A8094", "#4A4252", "d")
    head = [
        # Headdress with turquoise mosaic.
        el("path", d="M30,22 H105 L101,44 H34 Z", fill=S.gold(doc, "v"), stroke=S.GOLD_LINE, stroke_width=1.4),
        el("path", d="M36,44 H99 L96,104 C90,112 80,116 67.5,116 C55,116 45,112 39,104 Z", fill=skin,
           stroke="#201A26", stroke_width=1.6),
        # Ear flares.
        el("circle", cx=31, cy=70, r=9, fill=S.turq(doc, "r"), stroke=S.GOLD, stroke_width=2.2),
        el("circle", cx=104, cy=70, r=9, fill=S.turq(doc, "r"), stroke=S.GOLD, stroke_width=2.2),
    ]
    parts.append(relief(doc, head, depth=3, soft=1.8))
    for row, y in enumerate((26, 33)):
        for i in range(10):
            x = 35 + i * 6.6 + (3.3 if row else 0)
            if x > 99:
                continue
            parts.append(el("rect", x=x, y=y, width=5.2, height=5.4, rx=0.8,
                            fill=S.TURQ if (i + row) % 2 == 0 else S.TURQ_LO, stroke="#0A3A3A", stroke_width=0.5))
    carve = [
        # Heavy brow, stern and level.
        el("path", d="M40,54 H95 L93,60 H42 Z", fill="#5A5264"),
        # Nose.
        el("path", d="M67.5,58 L60,86 Q67.5,90 75,86 Z", fill="#7A7086", stroke="#2A2232", stroke_width=1.2),
        # Mouth: a hard straight line with down-turned corners.
        el("path", d="M54,98 L58,96 H77 L81,98", stroke="#1A1420", stroke_width=3, fill="none",
           stroke_linecap="round"),
        el("path", d="M45,82 Q47,92 52,96 M90,82 Q88,92 83,96", stroke="#3A3244", stroke_width=1.5, fill="none"),
        el("path", d="M58,106 Q67.5,110 77,106", stroke="#3A3244", stroke_width=1.5, fill="none"),
    ]
    parts.append(g(carve, filter=S.bevel(doc, depth=1.5, soft=0.8, shine=0.5)))
    for x in (53, 82):
        parts.append(g([el("path", d=f"M{x - 10},68 Q{x},60 {x + 10},68 Q{x},74 {x - 10},68 Z", fill=S.turq(doc, "v"),
                           stroke="#0A2A2E", stroke_width=1.2),
                        el("circle", cx=x, cy=67.5, r=3, fill="#0A1418")],
                       filter=S.glow(doc, S.TURQ, 1.6, 0.7)))
        parts.append(el("circle", cx=x - 2, cy=66, r=1, fill="#FFFFFF"))
    return g(parts)


# ---- Sidegod: feathered serpent in profile --------------------------------------------------------

def sidegod(doc):
    parts = [T.tile(doc, "gold", "bronze")]
    body_d = "M24,104 C40,118 70,112 76,100 C82,88 60,84 50,78 C38,70 44,54 62,54 C72,54 78,50 82,46"
    scales = S.shade(doc, "serpent", "#9FF5C8", S.JADE, "#063A28", "v")
    body = [el("path", d=body_d, stroke="#04261A", stroke_width=18, fill="none", stroke_linecap="round"),
            el("path", d=body_d, stroke=scales, stroke_width=15, fill="none", stroke_linecap="round"),
            el("path", d=body_d, stroke=S.GOLD, stroke_width=15, fill="none", stroke_dasharray="2.4 6.4",
               opacity=0.9),
            el("path", d=body_d, stroke="#FFFFFF", stroke_width=4, fill="none", opacity=0.12)]
    parts.append(relief(doc, body, depth=3, soft=2.0))
    # Feather ruff behind the head.
    ruff = []
    cols = [S.TERRA, S.TURQ, S.JADE_HI, S.TURQ, S.TERRA, S.JADE_HI, S.TURQ]
    for i, c in enumerate(cols):
        a = -150 + i * 26
        ruff.append(petal(30, 6.5, a + 90, 86, 42, fill=c, stroke="#1A1A10", stroke_width=0.9))
    parts.append(relief(doc, ruff, depth=1.8, soft=0.9, dx=1.2, dy=1.6))
    head = [
        el("path", d="M78,36 C88,28 104,30 116,38 L120,44 C112,44 100,44 92,46 C86,48 80,48 78,44 Z",
           fill=scales, stroke="#04261A", stroke_width=1.4),
        el("path", d="M80,46 C88,50 100,50 114,54 L110,60 C100,60 86,58 80,54 Z", fill=scales, stroke="#04261A",
           stroke_width=1.4),
        el("path", d="M104,44 L106,51 L108,44 Z M112,45 L113,52 L115,45 Z", fill=S.BONE, stroke="#3A3020",
           stroke_width=0.6),
        el("path", d="M78,36 C88,28 104,30 116,38", fill="none", stroke=S.GOLD, stroke_width=2),
    ]
    parts.append(relief(doc, head, depth=2.5, soft=1.2))
    parts.append(el("path", d="M112,49 L124,49 L128,45 M124,49 L128,53", stroke=S.EMBER, stroke_width=1.6,
                    fill="none", stroke_linecap="round"))
    parts.append(gem(doc, 96, 37.5, 3.2, "ember"))
    parts.append(el("ellipse", cx=96, cy=37.5, rx=0.9, ry=2.6, fill=S.INK))
    tail = [petal(16, 5, a, 24, 104, fill=c, stroke="#1A1A10", stroke_width=0.8)
            for a, c in ((-60, S.TURQ), (-85, S.TERRA), (-110, S.JADE_HI))]
    parts.append(relief(doc, tail, depth=1.5, soft=0.8))
    return g(parts)


# ---- Scatter: the stepped pyramid -----------------------------------------------------------------

PYR_BASE_Y = 114
PYR_TIERS = 5
PYR_TIER_H = 12.5
PYR_BASE_W = 104
PYR_TOP_W = 30


def pyramid_tier(i):
    """Tier i (0 = base): its left, right, top and bottom edges."""
    bottom = PYR_BASE_Y - i * PYR_TIER_H
    top = bottom - PYR_TIER_H
    w = PYR_BASE_W - (PYR_BASE_W - PYR_TOP_W) * i / (PYR_TIERS - 1)
    return CX - w / 2, CX + w / 2, top, bottom


def pyramid_outline():
    """The silhouette of the pyramid with its temple, as a closed path."""
    left = []
    for i in range(PYR_TIERS):
        l, r, t, b = pyramid_tier(i)
        left += [(l, b), (l, t)]
    t = pyramid_tier(PYR_TIERS - 1)[2]
    temple = [(CX - 11, t), (CX - 11, t - 13), (CX - 14, t - 13), (CX - 11, t - 17), (CX + 11, t - 17),
              (CX + 14, t - 13), (CX + 11, t - 13), (CX + 11, t)]
    return path_poly(left + temple + reversed_pairs())


def reversed_pairs():
    """Right-side points from the summit down."""
    pts_ = []
    for i in range(PYR_TIERS - 1, -1, -1):
        l, r, t, b = pyramid_tier(i)
        pts_ += [(r, t), (r, b)]
    return pts_


def scatter_static(doc):
    """Everything of the Scatter that does not move: plaque, sky, pyramid and temple."""
    parts = [T.tile(doc, "dusk", "gold", motif=False),
             el("rect", x=10, y=10, width=W - 20, height=H - 20, rx=6,
                fill=doc.linear("dusk-sky", [(0, "#1A1030"), (0.45, "#4A2050"), (0.8, "#B0483A"),
                                             (1, "#F29A3A")], 0, 0, 0, 100))]
    face = S.shade(doc, "pyr", "#F2DDA8", "#B89A6A", "#5A4432", "d")
    tiers = []
    for i in range(PYR_TIERS):
        l, r, t, b = pyramid_tier(i)
        tiers.append(el("rect", x=l, y=t, width=r - l, height=b - t, fill=face, stroke="#2A1E18", stroke_width=1))
    parts.append(relief(doc, tiers, depth=2.2, soft=1.0, dx=2, dy=2))
    for i in range(PYR_TIERS):
        l, r, t, b = pyramid_tier(i)
        parts.append(el("line", x1=l + 1, y1=t + 1, x2=r - 1, y2=t + 1, stroke=S.GOLD, stroke_width=1.8))
        parts.append(el("rect", x=l + 1, y=t + 2.5, width=r - l - 2, height=2.5, fill="#FFFFFF", opacity=0.1))
        # Carved panels along each tier.
        n = int((r - l) / 12)
        for k in range(n):
            x = l + (r - l) * (k + 0.5) / n
            if abs(x - CX) < 11:
                continue
            parts.append(el("rect", x=x - 3, y=t + 5, width=6, height=b - t - 8, fill="#3A2A20", opacity=0.35))
    stair = el("path", d=f"M{fmt(CX - 8)},{PYR_BASE_Y} L{fmt(CX - 6)},{fmt(pyramid_tier(PYR_TIERS - 1)[2])} "
                         f"H{fmt(CX + 6)} L{fmt(CX + 8)},{PYR_BASE_Y} Z",
               fill=S.shade(doc, "stair", "#FFF0C8", "#D0B484", "#7A6450", "v"), stroke="#2A1E18", stroke_width=1)
    steps = el("path", d=" ".join(f"M{fmt(CX - 7.5)},{fmt(y)} H{fmt(CX + 7.5)}"
                                  for y in [PYR_BASE_Y - 3.2 * k for k in range(1, 20)]),
               stroke="#5A4A3A", stroke_width=0.8)
    parts.append(g([stair, steps]))
    l, r, t, b = pyramid_tier(PYR_TIERS - 1)
    temple = [el("rect", x=CX - 11, y=t - 13, width=22, height=13, fill=face, stroke="#2A1E18", stroke_width=1),
              el("path", d=f"M{fmt(CX - 14)},{fmt(t - 13)} H{fmt(CX + 14)} L{fmt(CX + 11)},{fmt(t - 17)} "
                           f"H{fmt(CX - 11)} Z", fill=S.gold(doc, "v"), stroke=S.GOLD_LINE, stroke_width=1),
              el("rect", x=CX - 4, y=t - 10, width=8, height=10, fill="#2A0C08")]
    parts.append(relief(doc, temple, depth=2, soft=0.8, dx=1.5, dy=1.5))
    return g(parts)


def scatter_dynamic(doc, ring=None, flare=0.0, turn=0.0):
    """What moves: rays in the sky, the climbing ring of light, lit steps and the apex flare."""
    parts = []
    sky = doc.clip("scatter-sky", el("path", d=rounded_rect_path(10, 10, W - 20, H - 20, 6) + " " + pyramid_outline(),
                                     clip_rule="evenodd"))
    t = pyramid_tier(PYR_TIERS - 1)[2]
    apex = (CX, t - 21)
    parts.append(g(T.sun_rays(doc, apex[0], apex[1] + 7, 6, 110, 14, "#FFE8A0", opacity=0.2 + 0.3 * flare,
                              rot=-90 + turn, width_deg=5), clip_path=sky))
    if ring is not None:
        for i in range(PYR_TIERS):
            l, r, tt, b = pyramid_tier(i)
            lit = max(0.0, 1.0 - abs(ring - (i + 0.5) / PYR_TIERS) * 4.0)
            if lit <= 0:
                continue
            parts.append(el("rect", x=l, y=tt, width=r - l, height=b - tt, fill="#FFD27A", opacity=0.4 * lit))
            parts.append(el("line", x1=l, y1=tt + 1, x2=r, y2=tt + 1, stroke="#FFFBE0", stroke_width=2.2,
                            opacity=lit))
        parts.append(light_ring(doc, ring))
    glow_r = 10 + 22 * flare
    parts.append(el("circle", cx=apex[0], cy=apex[1], r=glow_r,
                    fill=doc.radial("apex", [(0, ("#FFFFFF", 1)), (0.3, ("#FFF0B0", 0.9)), (0.65, ("#FFC040", 0.45)),
                                             (1, ("#FF8020", 0))])))
    if flare > 0.01:
        spikes = star_points(apex[0], apex[1], 12 + 44 * flare, 2.2 + 2 * flare, 4, rot=-90)
        parts.append(el("polygon", points=pts(spikes), fill="#FFFBE8", opacity=min(1.0, 0.3 + flare)))
        spikes2 = star_points(apex[0], apex[1], 8 + 24 * flare, 1.8 + flare, 4, rot=-45)
        parts.append(el("polygon", points=pts(spikes2), fill="#FFF0B0", opacity=min(1.0, 0.2 + flare * 0.8)))
    # Fire in the temple door.
    parts.append(el("rect", x=CX - 3, y=t - 8, width=6, height=8, fill="#FFB040", opacity=0.6 + 0.4 * flare))
    return g(parts)


def light_ring(doc, h):
    """A band of light hugging the pyramid at relative height h (0 base, 1 summit)."""
    y = PYR_BASE_Y - h * (PYR_TIERS * PYR_TIER_H)
    i = min(PYR_TIERS - 1, int(h * PYR_TIERS))
    l, r, t, b = pyramid_tier(i)
    half = (r - l) / 2 + 5
    fade = min(1.0, h * 6.0) * (1.0 if h < 0.85 else max(0.0, (1.0 - h) / 0.15))
    return g([
        el("ellipse", cx=CX, cy=y, rx=half + 8, ry=9, fill=doc.radial("ring-glow", [(0, ("#FFF6C0", 0.95)),
                                                                                   (0.6, ("#FFD060", 0.55)),
                                                                                   (1, ("#FF9020", 0))])),
        el("ellipse", cx=CX, cy=y, rx=half, ry=3.4, fill="none", stroke="#FFFFFF", stroke_width=2),
    ], opacity=fade)


def scatter_frame(doc, ring=None, flare=0.0, turn=0.0):
    return g([scatter_static(doc), scatter_dynamic(doc, ring, flare, turn)])


def scatter(doc):
    return scatter_frame(doc)


# ---- Flasher: the won-cell highlight ------------------------------------------------------------------

def flasher(doc):
    """A blazing gold frame around a glowing niche; drawn opaque over a won cell."""
    parts = [el("rect", x=0, y=0, width=W, height=H, fill=S.OBSIDIAN)]
    outer = rounded_rect_path(2, 2, W - 4, H - 4, 9)
    inner = rounded_rect_path(12, 12, W - 24, H - 24, 5)
    parts.append(el("path", d=inner, fill=doc.radial("flash-niche", [(0, "#FFF4C8"), (0.35, "#F2B040"),
                                                                   (0.75, "#8A4A10"), (1, "#3A1A04")], 50, 50, 70)))
    parts.append(T.sun_rays(doc, CX, CY, 8, 70, 16, "#FFFFFF", opacity=0.35, width_deg=4))
    parts.append(g(el("path", d=outer + " " + inner, fill=S.gold(doc, "d"), fill_rule="evenodd",
                      stroke=S.GOLD_LINE, stroke_width=1.5),
                   filter=S.bevel(doc, depth=4, soft=2.0, shine=1.0)))
    for x, y in ((7, 7), (W - 7, 7), (7, H - 7), (W - 7, H - 7)):
        parts.append(gem(doc, x, y, 3.2, "ember"))
    parts.append(el("path", d=inner, fill="none", stroke="#FFFFFF", stroke_width=2, opacity=0.8,
                    filter=S.blur(doc, 1.5)))
    return g(parts)


# ---- registry -------------------------------------------------------------------------------------

DRAW = {
    "Flower": flower, "Mitclan": mitclan, "Scatter": scatter, "Thing": thing, "Tlaloc": tlaloc,
    "Wildcard": wildcard, "GoldSun": goldsun, "Morvishface": morvishface, "Sidegod": sidegod,
    "Flasher": flasher,
}


def draw(doc, name):
    if name in LETTERS:
        return letter(doc, name)
    return DRAW[name](doc)


# In id order: the symbol id is the picture's index in the image list.
SYMBOLS = ["King", "Queen", "Jack", "Flower", "Mitclan", "Scatter", "Thing", "Tlaloc", "Wildcard", "Ace",
           "GoldSun", "Morvishface", "Sidegod", "Flasher"]
