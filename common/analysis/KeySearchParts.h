// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts of the key search; the benchmark leaves each out to show what it adds.
struct KeySearchParts {
    bool tripleLattice = true;
    bool pairLattice = true;
    bool refiner = true;
    bool beam = true;
    bool mirrored = true; // the search over doubled keys
};
