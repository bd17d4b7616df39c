// SPDX-FileCopyrightText: The Vexlore developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

// One fuzz input for each record shape and for the box text mapping. Each
// checks the reading rule's promises and aborts on a broken one.
void fuzzTextRecord(const std::uint8_t* data, std::size_t size);
void fuzzKeyedTextRecord(const std::uint8_t* data, std::size_t size);
void fuzzWorkbenchRecord(const std::uint8_t* data, std::size_t size);
void fuzzByteText(const std::uint8_t* data, std::size_t size);
