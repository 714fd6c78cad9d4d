"""Where the game draws things over its pictures; the artwork is laid out to match."""

# Meter texts on the game screen: left x of each text, top y of all three (12 pt bold).
METER_TEXT_Y = 42
METERS = [("BET", 160), ("WIN", 293), ("CREDITS", 495)]

# Reel window on the 800 x 600 game screen.
REELS_X, REELS_Y, REELS_W, REELS_H = 48, 123, 703, 384

# Button bar: drawn at y 510, 13 frames of 800 x 90. (number, caption, x1, x2, y1, y2) in bar
# coordinates, bounds inclusive.
BAR_TOP = 510
BAR_W, BAR_H, BAR_FRAMES = 800, 90, 13
BUTTONS = [
    (1, "PAYTABLE", 105, 187, 37, 63),
    (2, "BANK", 224, 306, 37, 63),
    (3, "GAMBLE", 343, 425, 37, 63),
    (4, "ROULETTE", 463, 545, 37, 63),
    (5, "AUTOPLAY", 583, 665, 37, 63),
    (6, "SPIN", 693, 768, 15, 55),
    (7, "BET $2", 120, 202, 4, 30),
    (8, "BET $20", 233, 315, 4, 30),
    (9, "BET $40", 345, 427, 4, 30),
    (10, "BET $100", 457, 539, 4, 30),
    (11, "BET $200", 574, 656, 4, 30),
    (12, "QUIT", 25, 90, 18, 63),
]

# Menu screen buttons: x 325..467, 37 high, at these tops. Button 4 has no action, so it is
# carved as the series plaque rather than raised like a button.
MENU_X1, MENU_X2, MENU_H = 325, 467, 37
MENU_TOPS = [205, 271, 336, 402, 469, 535]
MENU_CAPTIONS = ["PLAY", "STATISTICS", "HIGH SCORES", None, "HELP", "EXIT"]

# Paytable: the game writes each symbol's pays at these anchors, count 2 at y, count 3 at
# y + 16 ... count 5 at y + 48, starting 3 pixels left of x.
PAY_ANCHORS = [
    ("Wildcard", 120, 113), ("Scatter", 313, 113), ("Thing", 418, 113), ("Mitclan", 609, 113),
    ("Tlaloc", 114, 300), ("Ace", 114, 395), ("King", 114, 490), ("Sidegod", 313, 208),
    ("Flower", 413, 208), ("Queen", 620, 300), ("Jack", 620, 395), ("GoldSun", 620, 490),
]
# Width kept free for the pay texts right of an anchor ("5  $10,000.00" in 8 pt bold).
PAY_TEXT_W = 96

# Roulette table (800 x 600): the game's bet areas, inclusive bounds (x1, x2, y1, y2).
ROULETTE_BLACK = {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}


def roulette_number_area(n):
    c = (n - 1) // 3
    x1 = 370 + 28 * c
    row = {0: (224, 265), 2: (267, 308), 1: (310, 351)}[n % 3]
    return x1, x1 + 26, row[0], row[1]


ROULETTE_ZERO = (330, 368, 288, 351)
ROULETTE_DOUBLE_ZERO = (330, 368, 221, 287)
ROULETTE_COLUMNS = [(706, 732, 224, 265), (706, 732, 267, 308), (706, 732, 310, 351)]
ROULETTE_DOZENS = [(368 + 112 * k, 368 + 112 * k + 114, 347, 388) for k in range(3)]
ROULETTE_OUTSIDE = [(368 + 56 * k, 368 + 56 * k + 58, 382, 423) for k in range(6)]
ROULETTE_OUTSIDE_CAPTIONS = ["1 to 18", "EVEN", "RED", "BLACK", "ODD", "19 to 36"]
ROULETTE_WHEEL_AT = (2, 200)
ROULETTE_STAKE_TEXT = (445, 58)
ROULETTE_ADVICE_TEXT = (415, 95)
ROULETTE_DEALER_Y, ROULETTE_PLAYER_Y = 543, 570
ROULETTE_EXIT = (690, 551)
