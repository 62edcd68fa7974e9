// The root-word search's entry into the analyser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analyser/AnalyserState.h"

// Runs g_WordAnalyser.FindRoots on a word in letter codes and returns the candidate roots
// (g_aRootCandidates rows 0..g_nRootCandidates-1), in ascending byte order.
std::vector<std::string> FindRootCandidates(std::string_view codes);
