// (tests come with the behaviours)
