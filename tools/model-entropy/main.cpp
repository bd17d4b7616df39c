// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// model-entropy: how well the English model, as make-english-model builds it
// (EnglishSources.cpp: its texts and its pruning), predicts English of kinds
// it did not see, in bits per character (lower is better) of passages
// spread over each kind. Row "without K" holds, for each kind J, a model
// built without K and J measured on J: the mean of a row's cells other than
// (K, K) is "own-split", a figure of the kinds the benchmark's model for K
// is built from, on which settings are chosen; (K, K), the model without K
// measured on K, is "held-out", the kind analysis-benchmark measures on.
//
//   build-tests/bin/model-entropy

#include "CharacterCounts.h"
#include "EnglishModel.h"
#include "EnglishSources.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Bits per character of passages spread over the text.
double bitsPerCharacter(const EnglishModel& model, const QByteArray& text)
{
    constexpr int passages = 60;
    constexpr int length = 3000;
    double sum = 0;
    long n = 0;
    for (int p = 0; p < passages; ++p) {
        const qsizetype start = (text.size() - length) * p / passages;
        std::vector<int> codes;
        for (qsizetype i = start; i < start + length; ++i)
            codes.push_back(uchar(text[i]));
        for (int i = 0; i < length; ++i) {
            sum -= model.after(codes.data() + i, i, codes[i]);
            ++n;
        }
    }
    return sum / n / std::log(2.0);
}

}

int main()
{
    QString error;
    const QList<EnglishSources::Kind> kinds = EnglishSources::kinds();
    const CharacterCounts every = EnglishSources::countsInEveryModel(&error);
    std::vector<CharacterCounts> counts;
    std::vector<QByteArray> texts;
    for (const auto& kind : kinds) {
        QByteArray text;
        for (const QString& path : kind.paths)
            text += EnglishSources::read(path, &error) + "\r\n\r\n";
        texts.push_back(text);
        counts.push_back(EnglishSources::countsOf(kind.paths, &error));
    }
    if (!error.isEmpty()) {
        std::fprintf(stderr, "model-entropy: %s\n", qPrintable(error));
        return 1;
    }
    const int n = int(kinds.size());
    // cell (k, j): model without kinds k and j, measured on j; (k, k) without k alone
    std::vector<double> bits(n * n, 0.0);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int cell; (cell = next++) < n * n;) {
            const int k = cell / n, j = cell % n;
            CharacterCounts c = every;
            for (int o = 0; o < n; ++o) {
                if (o != k && o != j)
                    c.add(counts[o]);
            }
            EnglishSources::pruneForModel(c);
            const EnglishModel model(c);
            bits[cell] = bitsPerCharacter(model, texts[j]);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(work);
    for (auto& t : threads)
        t.join();
    double innerAll = 0, outerAll = 0;
    for (int k = 0; k < n; ++k) {
        double inner = 0;
        std::printf("without %-28s", qPrintable(kinds[k].name));
        for (int j = 0; j < n; ++j) {
            std::printf(" %.4f", bits[k * n + j]);
            if (j != k)
                inner += bits[k * n + j];
        }
        std::printf("  own-split %.4f held-out %.4f\n", inner / (n - 1), bits[k * n + k]);
        innerAll += inner / (n - 1);
        outerAll += bits[k * n + k];
    }
    std::printf("mean: own-split %.4f held-out %.4f\n", innerAll / n, outerAll / n);
    return 0;
}
