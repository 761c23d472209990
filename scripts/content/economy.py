"""The upgrade prices: what the coins a level pays (every item's points, scripts/content/items.py) buy.

Each kind lists the price of its first purchases in a level's run of attempts, and the step every purchase past
the list adds. A won level clears the upgrades, so the next level's prices start again from the first entry.
Tuned with scripts/climb so that a player who takes no ads affords about one upgrade per attempt on a
chapter's hard levels (the third and fourth), not two or three on every level.
"""

PRICES = {
    "timer": {"upgradePriceList": [220, 400, 560, 720], "afterArrayPriceIncrease": 180},
    "size": {"upgradePriceList": [270, 440, 600, 760], "afterArrayPriceIncrease": 180},
    "speed": {"upgradePriceList": [280, 460, 620, 780], "afterArrayPriceIncrease": 180},
}


def text():
    """upgrade_prices.json as the game reads it."""
    lines = [f'  "{kind}": {{ "upgradePriceList": {prices["upgradePriceList"]}, '
             f'"afterArrayPriceIncrease": {prices["afterArrayPriceIncrease"]} }}' for kind, prices in PRICES.items()]
    return "{\n" + ",\n".join(lines) + "\n}\n"
