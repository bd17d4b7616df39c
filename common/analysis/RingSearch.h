// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnglishModel.h"
#include "KeyShape.h"

#include <QByteArrayView>
#include <QList>

#include <vector>

// The exact search over the keys of a shape: every character is scored
// after the `context` characters before it (1 or 2, with the model's dense
// tables), so the shifts of neighbouring key positions are scored together,
// and the positions form a ring (the last one's characters come before the
// first one's). The unknowns are taken in ring order as steps, with the
// shifts of the last `context` steps as the state; the characters that close
// the ring are scored with the first `context` steps held at each of their
// candidates in turn. A character whose unknowns lie further apart than that
// (a doubled key's mirror images meet there) is scored after fewer codes.
//
// It gives the best key, or the likelihood summed over every key (each key
// equally likely). Every score of the model is multiplied by weight: the best
// key is the same for any weight, the sum over keys flatter below 1.
class RingSearch {
public:
    RingSearch(const EnglishModel& model, QByteArrayView text, const KeyShape& shape,
               std::vector<std::vector<int>> candidates, int context, float weight = 1.0f);
    // With each unknown's candidates within margin of its best (KeyShape::candidates).
    RingSearch(const EnglishModel& model, QByteArrayView text, const KeyShape& shape, float margin, int context,
               float weight = 1.0f);

    struct Best {
        QList<int> key; // position by position
        double score = 0;
    };
    Best best() const;

    // The natural log of the probability of the text, summed over every key
    // of the shape's free unknowns, each key equally likely.
    double logEvidence() const;

private:
    friend class RingMarginals;

    struct Term {
        qsizetype index = 0;
        int length = 0;
        int steps[3] = {};
    };
    using Table = std::vector<float>;

    void orderSteps(const KeyShape& shape);
    void placeTerms();
    float termScore(const Term& term, const int* shifts) const;
    Table tableFor(int step, const std::vector<Term>& terms, std::vector<int>& shifts) const;
    std::size_t stateSize(int from, int to) const;
    std::vector<int> holderShifts(std::size_t hold) const;
    bool holds() const;
    double runBest(std::ptrdiff_t hold, std::vector<std::vector<int>>* back, std::size_t* last) const;
    std::vector<double> holdBounds() const;
    std::ptrdiff_t bestHold() const;
    float bestTermScore(const Term& term, std::vector<int>& shifts) const;
    // Each step's table as plain probabilities relative to its best score.
    struct Shares {
        std::vector<std::vector<double>> of;
        std::vector<float> best;
    };
    Shares localShares() const;
    double runSum(std::ptrdiff_t hold, bool inLogs, const Shares& local) const;
    // One step of a sum over the ring (RingMarginals's forward pass too).
    static void sumStep(const std::vector<double>& state, const std::vector<double>& factors, std::size_t here,
                        std::size_t keep, bool inLogs, std::vector<double>& next);
    int count(int step) const { return int(m_candidates[step].size()); }

    const EnglishModel& m_model;
    QByteArrayView m_text;
    KeyShape m_shape;
    int m_context;
    float m_weight;
    int m_steps = 0;
    int m_holders = 0;
    std::vector<int> m_stepOfPosition;
    std::vector<int> m_unknownOfStep;
    std::vector<std::vector<int>> m_candidates; // per step
    std::vector<Term> m_holderTerms;            // on the held steps alone
    std::vector<std::vector<Term>> m_heldTerms; // per step, those that also need the held steps
    std::vector<Table> m_tables;                // per step, over steps step - context to step
    std::vector<double> m_holderScores;         // per combination of the held steps' candidates
};
