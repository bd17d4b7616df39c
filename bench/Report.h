// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Tally.h"

void printAblation(const std::vector<std::vector<Tally>>& tallies);
// The figures of the kinds measured so far: each kind takes minutes.
void printFigures(const std::vector<KindFigures>& all);
// The crib and doubled-key rows of the kinds measured so far.
void printSpecialRows(const std::vector<KindFigures>& all);
