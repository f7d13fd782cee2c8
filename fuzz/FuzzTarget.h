#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target defines. libFuzzer calls the two entries in a fuzzing build; the replay
// program calls the same two over seeds and saved crashers in every test build, so a crasher
// found once is run by the test suite from then on.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Writes the target's seed corpus into folder, each seed checked to be read as it should (a seed
// the reader refuses would start the fuzzer far from the code worth reaching). The problems
// found, one a line; empty when every seed is good.
QString makeSeeds(const QString& folder);
