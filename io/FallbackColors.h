#pragma once
#include "model/Colors.h"

// A colour for the n-th colour letter that a file uses without declaring a
// value: a fixed list of clearly different colours, then generated ones.
RgbColor FallbackColor(int n);
