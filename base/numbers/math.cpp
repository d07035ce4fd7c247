#include "base/numbers/math.h"

#include <cmath>

double RyMathRunden(double value, int places)
{
    double factor = std::pow(10.0, places);
    return std::round(value * factor) / factor;
}

ULONG RySplitKomma(double* value, USHORT divisor)
{
    if (divisor == 0 || !std::isfinite(*value))
        return 0;
    // Rounding first lets a remainder that rounds up to the divisor carry into the quotient.
    double whole = RyMathRunden(*value, 0);
    double remainder = std::fmod(whole, divisor);
    if (remainder < 0)
        remainder += divisor;
    *value = (whole - remainder) / divisor;
    return static_cast<ULONG>(remainder);
}

long double Fakultaet(USHORT n)
{
    constexpr USHORT kLargest = 1754;
    if (n > kLargest)
        return -1;
    long double product = 1;
    for (USHORT factor = 2; factor <= n; ++factor)
        product *= factor;
    return product;
}
