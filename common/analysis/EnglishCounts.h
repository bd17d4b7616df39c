#pragma once

// How often each character, character pair and character triple occurs in
// English prose typed with CR LF line breaks. EnglishCounts.cpp is generated
// by tools/make-english-model; EnglishModel turns the counts into scores.
namespace EnglishCounts {

struct Pair {
    unsigned char first;
    unsigned char second;
    long count;
};

struct Triple {
    unsigned char first;
    unsigned char second;
    unsigned char third;
    long count;
};

extern const char* const sources;
extern const long singles[256];
extern const Pair pairs[];
extern const int pairCount;
extern const Triple triples[];
extern const int tripleCount;

}
