// The data builder's page step: the authoring service run over a built data folder.
#pragma once

#include <string>

// Reads the folder's headword index and dictionary text files, lays out each letter's text with the
// page renderer at the page view's width, and writes "File45.txt" and the 37 scrambled page-index
// files. False with a message when the folder's dictionary cannot be read or a file cannot be written.
bool BuildPageIndexFiles(const std::string& folder, std::string& error);
