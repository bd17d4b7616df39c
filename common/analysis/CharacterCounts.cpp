// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CharacterCounts.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <vector>

namespace {

// Counts characters and runs, and moves the counts to and from a compact byte form. A run is
// packed into one integer, so the map, the sorting and the delta coding all work on plain numbers.
// The writer puts out singles, sorted runs and counts of counts, and the reader must take them in
// that same order. The tallies in m_countsBeforePruning are set by pruning or by reading
// serialized data, dropped when text or other counts are added, and otherwise worked out from the
// runs.
constexpr quint32 formatTag = 0x56434332; // "VCC2"

void writeNumber(QByteArray& out, std::uint64_t value)
{
    // Seven bits go into each byte, lowest first, and the top bit says that more follow: 300 is
    // written as AC 02.
    while (value >= 0x80) {
        out.append(char(0x80 | (value & 0x7F)));
        value >>= 7;
    }
    out.append(char(value));
}

bool readNumber(const QByteArray& in, qsizetype& at, std::uint64_t& value)
{
    value = 0;
    // The bound allows ten bytes, enough for 64 bits; input that ends within a number gives false.
    for (int shift = 0; shift < 64 && at < in.size(); shift += 7) {
        const uchar byte = uchar(in[at++]);
        value |= std::uint64_t(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

}

std::uint64_t CharacterCounts::runKey(const int* codes, int length)
{
    std::uint64_t key = 0;
    for (int i = 0; i < length; ++i)
        key = (key << 8) | std::uint64_t(codes[i] & 0xFF);
    // Six codes fill 48 bits, so the length in the top byte stays clear of them: codes 0x41 0x42
    // give 0x0200000000004142.
    return key | (std::uint64_t(length) << 56);
}

void CharacterCounts::add(const QByteArray& text)
{
    // Stored tallies would no longer match the runs once these grow.
    m_countsBeforePruning.reset();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        ++m_singles[uchar(text[i])];
        std::uint64_t key = uchar(text[i]);
        for (int length = 2; length <= longestRun && i + length <= size; ++length) {
            // Each longer run extends the key of the one before, and the result must equal
            // runKey(). "ABC" counts AB and ABC from index 0, then BC from index 1.
            key = (key << 8) | uchar(text[i + length - 1]);
            ++m_runs[key | (std::uint64_t(length) << 56)];
        }
    }
}

void CharacterCounts::add(const CharacterCounts& other)
{
    m_countsBeforePruning.reset();
    for (int c = 0; c < 256; ++c)
        m_singles[c] += other.m_singles[c];
    for (const auto& [key, count] : other.m_runs)
        m_runs[key] += count;
}

CharacterCounts::CountsOfCounts CharacterCounts::countsOfCounts() const
{
    if (m_countsBeforePruning)
        return *m_countsBeforePruning;
    CountsOfCounts counts{};
    for (const auto& [key, count] : m_runs) {
        if (count >= 1 && count <= 4)
            ++counts[runLength(key)][count - 1];
    }
    return counts;
}

void CharacterCounts::prune(int shortestPruned, std::uint32_t leastCount)
{
    // Must come before the erasing. On a second prune() this returns the tallies already stored,
    // so they still describe the unpruned runs.
    m_countsBeforePruning = countsOfCounts();
    std::erase_if(m_runs, [&](const auto& run) { return runLength(run.first) > shortestPruned && run.second < leastCount; });
}

QByteArray CharacterCounts::serialized() const
{
    std::vector<std::pair<std::uint64_t, std::uint32_t>> sorted(m_runs.begin(), m_runs.end());
    // Ascending keys keep the unsigned differences below from wrapping round.
    std::sort(sorted.begin(), sorted.end());
    QByteArray raw;
    for (std::uint64_t single : m_singles)
        writeNumber(raw, single);
    writeNumber(raw, sorted.size());
    std::uint64_t previous = 0;
    for (const auto& [key, count] : sorted) {
        writeNumber(raw, key - previous);
        writeNumber(raw, count);
        previous = key;
    }
    const CountsOfCounts ofCounts = countsOfCounts();
    for (int length = 2; length <= longestRun; ++length) {
        for (std::uint64_t n : ofCounts[length])
            writeNumber(raw, n);
    }
    QByteArray data;
    QDataStream(&data, QIODevice::WriteOnly) << formatTag;
    // The tag stays outside the compressed part, so the reader can check it before unpacking
    // anything.
    return data + qCompress(raw, 9);
}

CharacterCounts::Sorted CharacterCounts::sorted() const
{
    Sorted counts{m_singles, {m_runs.begin(), m_runs.end()}, countsOfCounts()};
    std::sort(counts.runs.begin(), counts.runs.end());
    return counts;
}

CharacterCounts CharacterCounts::fromSerialized(const QByteArray& data)
{
    const Sorted sorted = sortedFromSerialized(data);
    CharacterCounts counts;
    counts.m_singles = sorted.singles;
    counts.m_runs.reserve(sorted.runs.size());
    counts.m_runs.insert(sorted.runs.begin(), sorted.runs.end());
    // Runs that were pruned before writing cannot be counted again, so the tallies come from the
    // data.
    counts.m_countsBeforePruning = sorted.countsOfCounts;
    return counts;
}

CharacterCounts::Sorted CharacterCounts::sortedFromSerialized(const QByteArray& data)
{
    quint32 tag = 0;
    QDataStream(data) >> tag;
    if (tag != formatTag)
        return {};
    const QByteArray raw = qUncompress(data.mid(sizeof tag));
    Sorted counts;
    qsizetype at = 0;
    std::uint64_t value = 0;
    for (std::uint64_t& single : counts.singles) {
        if (!readNumber(raw, at, value))
            return {};
        single = value;
    }
    std::uint64_t runCount = 0;
    // A run takes at least two bytes, so a count above the size of the data is false; it is turned
    // down before memory is reserved for it.
    if (!readNumber(raw, at, runCount) || runCount > std::uint64_t(raw.size()))
        return {};
    counts.runs.reserve(runCount);
    std::uint64_t key = 0;
    for (std::uint64_t i = 0; i < runCount; ++i) {
        std::uint64_t delta = 0;
        // After the first run a delta of 0 would repeat a key, which the map's unique keys rule
        // out.
        if (!readNumber(raw, at, delta) || !readNumber(raw, at, value) || (i > 0 && delta == 0))
            return {};
        key += delta;
        if (runLength(key) < 2 || runLength(key) > longestRun)
            return {};
        counts.runs.emplace_back(key, std::uint32_t(value));
    }
    for (int length = 2; length <= longestRun; ++length) {
        for (std::uint64_t& n : counts.countsOfCounts[length]) {
            if (!readNumber(raw, at, n))
                return {};
        }
    }
    return counts;
}
