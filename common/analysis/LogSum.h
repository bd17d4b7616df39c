// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// log(exp(a) + exp(b)) without leaving the logs.
inline double logAdd(double a, double b)
{
    const double top = std::max(a, b);
    if (!std::isfinite(top))
        return top;
    return top + std::log1p(std::exp(std::min(a, b) - top));
}

// log of the sum of exp(term) over the terms.
inline double logSum(const std::vector<double>& terms)
{
    if (terms.empty())
        return -INFINITY;
    const double top = *std::max_element(terms.begin(), terms.end());
    if (!std::isfinite(top))
        return top;
    double sum = 0;
    for (double t : terms)
        sum += std::exp(t - top);
    return top + std::log(sum);
}
