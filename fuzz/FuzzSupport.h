#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The application object a run without a window has: pictures and settings are read there
// without fonts or a display, the harsher of the program's two settings. Qt's warnings about
// damaged input are dropped, since a fuzzer feeds nothing else; its fatal errors still end the run.
void startQtAsTheBatchDoes();

// Writes an input to path; a target that cannot write its file stops, since it would test nothing.
void writeInput(const QString& path, const std::uint8_t* data, std::size_t size);

// Ends the run as a crash when an input breaks what the program promises of a reader, so the
// fuzzer keeps that input as it keeps one that crashed.
void fuzzCheck(bool holds, const char* promise);
