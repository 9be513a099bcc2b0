#include "console/ProgramEdges.h"

#include <cstdlib>

// The arguments are the bytes the shell gave, UTF-8 in any sane locale.
std::vector<std::string> CommandWords(int argc, char** argv) {
  if (argc <= 1) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

std::optional<std::string> EnvironmentText(const char* name) {
  if (const char* value = std::getenv(name)) return std::string(value);
  return std::nullopt;
}

void PrepareStandardStreams() {}
