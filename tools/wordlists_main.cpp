// wordlists: builds the analyser's word-list files from a lexicon.
#include <cstdio>
#include <string>

#include "tools/WordListBuilder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wordlists <lexicon.txt> <output folder>\n");
        return 2;
    }
    std::string error;
    if (!BuildWordListsFromLexicon(argv[1], argv[2], error)) {
        std::fprintf(stderr, "wordlists: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
