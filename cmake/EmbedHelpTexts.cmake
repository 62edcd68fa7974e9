# cmake -DSOURCE_DIR=<help folder> -DOUTPUT=<file.cpp> -P EmbedHelpTexts.cmake
# Turns the help and appendix texts (a paragraph per line, "== " headings) into the resource strings
# of the help panes (a paragraph per line, "# " headings).
function(embed_text file variable out)
  file(READ ${file} text)
  string(REPLACE "\r" "" text "${text}")
  string(REGEX REPLACE "(^|\n)== " "\\1# " text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n[ \t\n]*" "\n" text "${text}")
  string(REGEX REPLACE "^\n+" "" text "${text}")
  if(text MATCHES "\\)help\"")
    message(FATAL_ERROR "${file}: the text may not hold the characters )help\"")
  endif()
  set(${out} "${${out}}const char* const ${variable} = R\"help(${text})help\";\n" PARENT_SCOPE)
endfunction()

set(body "// Generated from data/sample/help by cmake/EmbedHelpTexts.cmake: edit the texts there.\n")
string(APPEND body "#include \"resources/HelpTexts.h\"\n\n")
embed_text(${SOURCE_DIR}/main-help.txt g_szMainHelpText body)
embed_text(${SOURCE_DIR}/browser-help.txt g_szBrowserHelpText body)
embed_text(${SOURCE_DIR}/browser-appendix.txt g_szBrowserAppendixText body)
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
