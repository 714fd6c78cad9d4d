"""The sun-temple look: palette, gold, stone, light from the top left.

Every helper registers its paint in the Doc it is given and returns markup.
"""

from svg import SANS, el, fmt, g, rounded_rect_path

# Palette
OBSIDIAN = "#0E0B14"
BASALT = "#1C1724"
STONE_HI = "#5A5162"
STONE = "#3A3243"
STONE_LO = "#231D2B"
GOLD_HI = "#FFF1B8"
GOLD = "#F2C14E"
GOLD_MID = "#D9A23A"
GOLD_LO = "#B8860B"
GOLD_DEEP = "#6E4C06"
GOLD_LINE = "#3A2804"
JADE = "#1FA37A"
JADE_HI = "#7FE0B8"
JADE_LO = "#0B6E4F"
JADE_DEEP = "#06402E"
TURQ = "#2EC4C6"
TURQ_HI = "#A8F0EE"
TURQ_LO = "#14787A"
TERRA = "#C8553D"
TERRA_HI = "#EE9A74"
TERRA_LO = "#7E2D1E"
BONE = "#EFE6D2"
BONE_LO = "#B8AA8C"
EMBER = "#E63946"
EMBER_LO = "#8A1822"
INK = "#140E08"


# ---- gradients -------------------------------------------------------------

def gold(doc, kind="v"):
    """Gold is never flat: a bright rim at the top left falling to deep brass."""
    if kind == "v":
        return doc.linear("gold-v", [(0, GOLD_HI), (0.28, GOLD), (0.62, GOLD_LO), (1, GOLD_DEEP)],
                          0, 0, 0, 100)
    if kind == "d":
        return doc.linear("gold-d", [(0, GOLD_HI), (0.3, GOLD), (0.7, GOLD_LO), (1, GOLD_DEEP)],
                          10, 0, 90, 100)
    if kind == "h":
        return doc.linear("gold-h", [(0, GOLD_LO), (0.35, GOLD_HI), (0.6, GOLD), (1, GOLD_DEEP)],
                          0, 0, 100, 0)
    if kind == "r":
        return doc.radial("gold-r", [(0, GOLD_HI), (0.45, GOLD), (0.85, GOLD_LO), (1, GOLD_DEEP)],
                          40, 35, 65)
    raise ValueError(kind)


def shade(doc, name, hi, mid, lo, kind="d"):
    """A three-stop gradient for a coloured material, lit from the top left."""
    if kind == "d":
        return doc.linear(f"{name}-d", [(0, hi), (0.45, mid), (1, lo)], 15, 0, 85, 100)
    if kind == "v":
        return doc.linear(f"{name}-v", [(0, hi), (0.5, mid), (1, lo)], 0, 0, 0, 100)
    if kind == "r":
        return doc.radial(f"{name}-r", [(0, hi), (0.55, mid), (1, lo)], 38, 32, 70)
    raise ValueError(kind)


def jade(doc, kind="d"):
    return shade(doc, "jade", JADE_HI, JADE, JADE_LO, kind)


def turq(doc, kind="d"):
    return shade(doc, "turq", TURQ_HI, TURQ, TURQ_LO, kind)


def terra(doc, kind="d"):
    return shade(doc, "terra", TERRA_HI, TERRA, TERRA_LO, kind)


def bone(doc, kind="d"):
    return shade(doc, "bone", "#FFFBF0", BONE, BONE_LO, kind)


def stone(doc, kind="d"):
    return shade(doc, "stone", STONE_HI, STONE, STONE_LO, kind)


# ---- filters -----------------------------------------------------------------

def bevel(doc, depth=3.0, soft=1.6, shine=0.9):
    """Raised metal or carved relief: specular light from the top left on the shape's alpha."""
    ident = f"bevel-{fmt(depth)}-{fmt(soft)}-{fmt(shine)}".replace(".", "_")
    return doc.filter(ident, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(soft)}" result="b"/>'
        f'<feSpecularLighting in="b" surfaceScale="{fmt(depth)}" specularConstant="{fmt(shine)}" '
        'specularExponent="16" lighting-color="#FFF8E0" result="s">'
        '<feDistantLight azimuth="225" elevation="40"/></feSpecularLighting>'
        '<feComposite in="s" in2="SourceAlpha" operator="in" result="s2"/>'
        f'<feDiffuseLighting in="b" surfaceScale="{fmt(depth)}" diffuseConstant="1.1" '
        'lighting-color="#FFFFFF" result="d"><feDistantLight azimuth="225" elevation="50"/></feDiffuseLighting>'
        '<feComposite in="SourceGraphic" in2="d" operator="arithmetic" k1="1.25" k2="0" k3="0" k4="0" result="lit"/>'
        '<feComposite in="lit" in2="SourceAlpha" operator="in" result="lit2"/>'
        '<feComposite in="lit2" in2="s2" operator="arithmetic" k1="0" k2="1" k3="1" k4="0"/>'))


def drop_shadow(doc, dx=2.5, dy=3.0, blur=2.0, opacity=0.75):
    """Shadow to the lower right, as the light comes from the top left."""
    ident = f"shadow-{fmt(dx)}-{fmt(dy)}-{fmt(blur)}-{fmt(opacity)}".replace(".", "_")
    return doc.filter(ident, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(blur)}"/>'
        f'<feOffset dx="{fmt(dx)}" dy="{fmt(dy)}" result="o"/>'
        f'<feFlood flood-color="#000000" flood-opacity="{fmt(opacity)}"/>'
        '<feComposite in2="o" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'))


def bevel_shadow(doc, depth=3.0, soft=1.6, dx=2.5, dy=3.0, blur=2.0, opacity=0.75):
    """Bevel and drop shadow in one pass, for relief that stands on a plaque."""
    ident = f"bs-{fmt(depth)}-{fmt(soft)}-{fmt(dx)}-{fmt(dy)}-{fmt(blur)}-{fmt(opacity)}".replace(".", "_")
    return doc.filter(ident, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(soft)}" result="b"/>'
        f'<feSpecularLighting in="b" surfaceScale="{fmt(depth)}" specularConstant="0.9" '
        'specularExponent="16" lighting-color="#FFF8E0" result="s">'
        '<feDistantLight azimuth="225" elevation="40"/></feSpecularLighting>'
        '<feComposite in="s" in2="SourceAlpha" operator="in" result="s2"/>'
        f'<feDiffuseLighting in="b" surfaceScale="{fmt(depth)}" diffuseConstant="1.1" '
        'lighting-color="#FFFFFF" result="d"><feDistantLight azimuth="225" elevation="50"/></feDiffuseLighting>'
        '<feComposite in="SourceGraphic" in2="d" operator="arithmetic" k1="1.25" k2="0" k3="0" k4="0" result="lit"/>'
        '<feComposite in="lit" in2="SourceAlpha" operator="in" result="lit2"/>'
        '<feComposite in="lit2" in2="s2" operator="arithmetic" k1="0" k2="1" k3="1" k4="0" result="top"/>'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(blur)}"/>'
        f'<feOffset dx="{fmt(dx)}" dy="{fmt(dy)}" result="o"/>'
        f'<feFlood flood-color="#000000" flood-opacity="{fmt(opacity)}"/>'
        '<feComposite in2="o" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="top"/></feMerge>'), x=-30, y=-30, w=170, h=170)


def glow(doc, colour, radius=4.0, strength=1.0, name=None):
    """Soft light around a shape, for gems and the sun."""
    ident = name or f"glow-{colour.strip('#')}-{fmt(radius)}-{fmt(strength)}".replace(".", "_")
    return doc.filter(ident, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(radius)}"/>'
        f'<feComponentTransfer><feFuncA type="linear" slope="{fmt(strength)}"/></feComponentTransfer>'
        '<feComposite in2="SourceAlpha" operator="over" result="a"/>'
        f'<feFlood flood-color="{colour}"/><feComposite in2="a" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'), x=-60, y=-60, w=220, h=220)


def blur(doc, radius):
    ident = f"blur-{fmt(radius)}".replace(".", "_")
    return doc.filter(ident, f'<feGaussianBlur stdDeviation="{fmt(radius)}"/>', x=-50, y=-50, w=200, h=200)


def grain(doc, ident, seed, freq=0.8, dark=0.22, light=0.10):
    """Stone grain: fine pits and pale flecks plus broad mottling, inside the shape it is applied to.

    Only the grain is drawn, so it overlays whatever lies below (apply it to a copy of the shape)."""
    return doc.filter(ident, (
        f'<feTurbulence type="fractalNoise" baseFrequency="{fmt(freq)}" numOctaves="3" seed="{seed}" result="n"/>'
        f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.05  0 0 0 0 0.03  0 0 0 0 0.06  '
        f'{fmt(-4 * dark)} 0 0 0 {fmt(1.6 * dark)}" result="pits"/>'
        f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 1  0 0 0 0 0.95  0 0 0 0 0.88  '
        f'{fmt(5 * light)} 0 0 0 {fmt(-3.1 * light)}" result="fl"/>'
        f'<feTurbulence type="fractalNoise" baseFrequency="0.045" numOctaves="2" seed="{seed + 3}" result="m"/>'
        '<feColorMatrix in="m" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  -1.4 0 0 0 0.78" result="mo"/>'
        '<feMerge result="all"><feMergeNode in="mo"/><feMergeNode in="pits"/><feMergeNode in="fl"/></feMerge>'
        '<feComposite in="all" in2="SourceAlpha" operator="in"/>'),
        x=0, y=0, w=100, h=100)


def inner_shadow(doc, dx=2.0, dy=2.5, blur=2.5, opacity=0.85):
    """A recess: shadow falls inside the upper-left edge."""
    ident = f"inset-{fmt(dx)}-{fmt(dy)}-{fmt(blur)}-{fmt(opacity)}".replace(".", "_")
    return doc.filter(ident, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(blur)}"/>'
        f'<feOffset dx="{fmt(dx)}" dy="{fmt(dy)}" result="o"/>'
        '<feComposite in="SourceAlpha" in2="o" operator="out" result="rim"/>'
        f'<feFlood flood-color="#000000" flood-opacity="{fmt(opacity)}"/>'
        '<feComposite in2="rim" operator="in" result="sh"/>'
        '<feComposite in="sh" in2="SourceAlpha" operator="in" result="sh2"/>'
        '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="sh2"/></feMerge>'), x=0, y=0, w=100, h=100)


# ---- text --------------------------------------------------------------------

def outlined_text(text, x, y, size, fill="#FFFFFF", outline="#000000", width=3.0, family=SANS,
                  weight="bold", anchor="middle", spacing=None, extra=None):
    """Text on a picture always has an outline (drawn under the fill) so it reads on any ground."""
    kw = dict(x=x, y=y, font_family=family, font_size=size, font_weight=weight, text_anchor=anchor,
              fill=fill, stroke=outline, stroke_width=width, stroke_linejoin="round",
              paint_order="stroke", letter_spacing=spacing)
    if extra:
        kw.update(extra)
    return el("text", escape(text), **kw)


def gold_text(doc, text, x, y, size, family=SANS, anchor="middle", spacing=None, outline=2.0,
              depth=2.0, shadow=True):
    """Carved gold lettering: gradient fill, dark outline, bevel and a drop shadow."""
    flt = bevel_shadow(doc, depth=depth, soft=max(0.6, size / 40.0), dx=size / 30.0 + 0.8,
                       dy=size / 25.0 + 1.0, blur=size / 40.0 + 0.8) if shadow else bevel(doc, depth)
    t = el("text", escape(text), x=x, y=y, font_family=family, font_size=size, font_weight="bold",
           text_anchor=anchor, letter_spacing=spacing, fill=gold(doc, "v"), stroke=GOLD_LINE,
           stroke_width=outline, stroke_linejoin="round", paint_order="stroke")
    return g(t, filter=flt)


def escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


# ---- shapes ------------------------------------------------------------------

def rrect(x, y, w, h, r, **kw):
    return el("path", d=rounded_rect_path(x, y, w, h, r), **kw)
