// Rounding and other small arithmetic on floating-point numbers.
#pragma once

#include "platform/kernel/types.h"

// Rounds to a number of decimal places, halves away from zero.
double RyMathRunden(double value, int places);

// Divides: leaves the whole quotient in `value` and returns the remainder, rounded to a whole number.
ULONG RySplitKomma(double* value, USHORT divisor);

// n!, or -1 when that is too large for the type.
long double Fakultaet(USHORT n);
