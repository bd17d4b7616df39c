// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EnglishModel.h"
#include "KeySearchParts.h"
#include "KeyShape.h"
#include "WorkBudget.h"

#include <QByteArrayView>
#include <QList>

#include <limits>

// The search for the most likely key of a shape, as KeySearchPlan lays it
// out: the exact searches give starts, the refinement improves each under
// the model's longest contexts (the starts on every core, each with its own
// share of the work), and the start that ends best wins, the earlier one
// on a tie, so that the answer is the one a single thread gives.
class KeySearch {
public:
    KeySearch(const EnglishModel& model, QByteArrayView text, KeySearchParts parts = {}, SearchLimits limits = {});

    struct Key {
        QList<int> shifts;
        // natural log of the text's probability under the model's longest
        // contexts; minus infinity for no key
        double score = -std::numeric_limits<double>::infinity();
    };

    // Whether a key is scored when no other start is weighed against it: a
    // text that settles the key has one start and no refinement, and its
    // score only matters to a caller that compares it with other readings.
    enum class Scoring { always, whenCompared };

    // The best key of the shape, from the plan's starts and the further
    // starts given (each made to fit the shape). With Scoring::whenCompared,
    // a lone start that is not refined comes back unscored (score NaN).
    Key best(const KeyShape& shape, const QList<QList<int>>& furtherStarts = {},
             Scoring scoring = Scoring::always) const;

    // Keys of free digits to start from for shapes with fixed unknowns of
    // one period, shared by many such shapes: the exact search with two
    // characters of context and, on short texts, the beam. best() itself
    // runs the beam kept to the shape's fixed shifts instead.
    QList<QList<int>> freeStarts(int period) const;

    // Refines each start (made to fit the shape) unless the text settles
    // the key, and gives the best.
    Key bestOf(const KeyShape& shape, const QList<QList<int>>& starts, Scoring scoring = Scoring::always) const;

private:
    QList<int> freeRingKey(int period) const;
    QList<QList<int>> beamStarts(const KeyShape& shape) const;

    const EnglishModel& m_model;
    QByteArrayView m_text;
    KeySearchParts m_parts;
    SearchLimits m_limits;
};
