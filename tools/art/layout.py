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
