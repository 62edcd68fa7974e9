// buildpages: lays every letter of a data folder's text store out in the page view and writes the page
// counts "File45.txt" and the scrambled page-index files "File51.txt".."File87.txt" into the folder.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/PageIndexBuilder.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: buildpages <data folder>\n";
        return 2;
    }
    std::string error;
    if (!BuildPageIndexFiles(argv[1], error)) {
        std::cerr << "buildpages: " << error << "\n";
        return 1;
    }
    return 0;
}
