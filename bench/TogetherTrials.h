// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Bench.h"

#include <array>
#include <vector>

// Solving together: a user who reads the deciphered message asks for
// Suggest Shifts, goes to the first key position whose shift is wrong,
// chooses the right shift from its alternatives (one action; a correction by
// hand where it is not among the first three), locks it and asks again,
// until the key is whole.
struct TogetherFigures {
    static constexpr std::array<double, 3> perPosition = {1.5, 2.0, 3.0};
    static constexpr std::array<double, 7> thresholds = {0.5, 0.7, 0.8, 0.9, 0.95, 0.98, 0.99};

    struct Row {
        int trials = 0;
        std::array<int, 5> withinActions = {}; // solved with at most 0 to 4 actions
        int actions = 0;
        int byHand = 0; // actions whose right shift was not among the first three alternatives
        int asks = 0, searchMisses = 0; // Suggest Shifts left the key wrong, though the right key reads better
        // After the first Suggest Shifts, at each threshold: positions shown
        // as sure and how many of them are right, wrong positions and how
        // many of them are shown as unsure.
        std::array<int, thresholds.size()> sure = {}, sureRight = {}, wrong = {}, wrongUnsure = {};
        void add(const Row& other);
    };

    QString kind;
    std::array<Row, perPosition.size()> rows;
};

void runTogetherTrials(Bench& bench, const Options& options, TogetherFigures& figures);
// The rows so far, one per kind and characters per key position, then all kinds.
void printTogetherRows(const std::vector<TogetherFigures>& all);
