#include <gtest/gtest.h>
int placeholderTriggers;
