"""(being written)"""


def place(objects):
    pass


def templates():
    return []
