"""Behaviours of the day cycle hung on the house's objects (being written)."""


def wire(objects):
    pass
