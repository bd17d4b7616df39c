// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

namespace {

// Draws uniform values from an engine seeded with two device draws, one shifted into the upper 32
// bits.
std::uint64_t operatingSystemSeed()
{
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

}

SystemRandomSource::SystemRandomSource() : m_engine(operatingSystemSeed()) { }

SystemRandomSource::SystemRandomSource(std::uint64_t seed) : m_engine(seed) { }

// Each call advances the engine, so repeating a sequence needs the same seed.
double SystemRandomSource::next()
{
    return m_uniform(m_engine);
}
