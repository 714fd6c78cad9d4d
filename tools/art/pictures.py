"""The game's picture list: every item's name, file, size and how it is drawn."""

import animations
import feature
import gamble
import paytable
import roulette
import screens
import symbols
from svg import Doc


class Item:
    def __init__(self, name, file, width, height, draw):
        self.name = name
        self.file = file
        self.width = width
        self.height = height
        self.draw = draw

    def build(self):
        doc = Doc(self.width, self.height, self.name)
        return doc.render(self.draw(doc))


def symbol_item(name, width=135, height=128):
    def draw(doc):
        body = symbols.draw(doc, name)
        if (width, height) != (135, 128):
            # The picture is larger than one cell; only the top-left cell is ever drawn.
            body = f'<rect width="{width}" height="{height}" fill="#0E0B14"/>' + body
        return body
    return Item(name, name.lower() + ".svg", width, height, draw)


def strip_item(name, width, height, draw):
    return Item(name, name.lower() + ".svg", width, height, draw)


SIZES = {"Tlaloc": (138, 140)}
STRIPS = {
    "Scatter": (1350, 768, animations.scatter_strip),
    "Wildcard": (1755, 256, animations.wild_strip),
}


def symbol_items():
    out = []
    for n in symbols.SYMBOLS:
        if n in STRIPS:
            out.append(strip_item(n, *STRIPS[n]))
        else:
            out.append(symbol_item(n, *SIZES.get(n, (135, 128))))
    return out


ITEMS = symbol_items() + [
    Item("RS", "rs.svg", 5, 801, screens.reel_separator),
    Item("GameBG", "gamebg.svg", 800, 600, screens.game_background),
    Item("Main Background", "main_background.svg", 800, 600, screens.main_background),
    Item("Menuscreen", "menuscreen.svg", 800, 600, screens.menu_screen),
    Item("Buttons", "buttons.svg", 800, 1170, screens.buttons),
    Item("Paytable", "paytable.svg", 800, 600, paytable.paytable),
    Item("LargeSundisk", "largesundisk.svg", 566, 568, feature.large_sundisk),
    Item("Flower feature", "flower_feature.svg", 800, 600, feature.flower_gate),
    Item("HSBack", "hsback.svg", 800, 600, gamble.high_score_back),
    Item("IHS", "ihs.svg", 150, 48, gamble.new_best_badge),
    Item("DRB", "drb.svg", 420, 60, gamble.cards),
    Item("RTBackNew", "rtbacknew.svg", 800, 600, roulette.table),
    Item("RTWheelNew", "rtwheelnew.svg", 3540, 275, roulette.wheel),
    Item("RChip", "rchip.svg", 42, 31, roulette.chip),
    Item("RTSelector", "rtselector.svg", 30, 30, roulette.selector),
    Item("RTNewRedblack", "rtnewredblack.svg", 705, 222, roulette.big_discs),
    Item("RTRedblackNew", "rtredblacknew.svg", 78, 39, roulette.small_discs),
]
