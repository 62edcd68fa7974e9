// The derived ending table of the classifier, for its checks.
#pragma once

#include <string>
#include <utility>
#include <vector>

int EndingClassifierEntryCount();
// Every entry as (code, class), in table order.
std::vector<std::pair<std::string, int>> EndingClassifierEntries();
