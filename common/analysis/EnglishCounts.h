#pragma once

// How often each character, and each run of 2 to 5 characters, occurs in
// English prose typed with CR LF line breaks. EnglishCounts.cpp is generated
// by tools/make-english-model; EnglishModel turns the counts into scores.
namespace EnglishCounts {

constexpr int longestRun = 5;

struct Run {
    unsigned char length;
    unsigned char codes[longestRun];
    long count;
};

extern const char* const sources;
extern const long singles[256];
extern const Run runs[]; // runs seen once are left out above 3 characters
extern const int runCount;

}
