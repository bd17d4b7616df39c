// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CribPlace.h"
#include "EnglishModel.h"

#include <QByteArray>
#include <QList>

#include <vector>

class KeyRefiner;

// Places a known word or phrase of the plain text (a crib) in a digit-key
// ciphertext. At each position and key period the crib fixes the shifts of
// the key positions it covers; a place counts only where every shift is 0 to
// 9 and two characters of one key position agree. The other key positions
// are then completed with the model, and the places are ranked by how well
// the message reads, less log 10 for each key digit the crib left free (so
// that a multiple of the right period, with more digits to fit, does not win
// by fitting the text more closely). The crib is looked for in the whole
// message; keys and scores read its first 4,096 characters, which settle the
// key under every period.
class CribPlacer {
public:
    explicit CribPlacer(const EnglishModel& model = EnglishModel::standard());

    // The best places under the given periods, best first, at most count.
    QList<CribPlace> place(const QByteArray& cipherText, const QByteArray& crib, const QList<int>& periods,
                           int count) const;

private:
    // A place where the crib fits under a period: the key with its shifts put
    // in, which positions they fix, and how well the message reads with that
    // key (less the free digits' cost).
    struct Fit {
        qsizetype position = 0;
        int period = 0;
        QList<int> shifts;
        std::vector<bool> fixed;
        double score = 0;
    };
    struct Found {
        CribPlace place;
        Fit fit;
    };

    std::vector<Fit> bestFits(const QByteArray& cipherText, const QByteArray& scored, const QByteArray& crib,
                              const QList<int>& periods) const;
    static void keepAgreeing(std::vector<Fit>& fits, const QList<int>& start);
    std::vector<Found> completedPlaces(const QByteArray& cipherText, std::vector<Fit> fits) const;
    KeyRefiner refinerFor(const QByteArray& cipherText, int period) const;
    void deepen(const QByteArray& cipherText, Found& found, const QList<QList<int>>& freeStarts) const;
    bool fixesKey(const QByteArray& cipherText, const QByteArray& crib, qsizetype position,
                  const std::vector<int>& lowest, QList<int>& shifts, std::vector<bool>& fixed) const;
    QList<QList<int>> freeKeys(const QByteArray& cipherText, int period) const;
    QList<int> completed(const QByteArray& cipherText, qsizetype position, int period, const QList<int>& shifts,
                         const std::vector<bool>& fixed) const;

    const EnglishModel& m_model;
};
