"""(being written)"""


def build():
    return []
