#include "console/ProgramEdges.h"

// The arguments are the bytes the shell gave, UTF-8 in any sane locale.
std::vector<std::string> CommandWords(int argc, char** argv) {
  if (argc <= 1) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareStandardStreams() {}
