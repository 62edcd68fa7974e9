// A small main word table for the analyser tests, held in the table's own order.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "analyser/WordTable.h"

// Makes the main table hold exactly the entries (word, kind, category) and selects it.
inline void UseMainTable(std::vector<std::tuple<std::string, int, int>> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return CompareFromEnd(std::get<0>(a), std::get<0>(b), 0) < 0;
    });
    g_MainWordTable.Clear();
    for (const auto& [w, k, c] : entries) g_MainWordTable.AppendEntry(w, k, c);
    g_pWordTable = &g_MainWordTable;
}
