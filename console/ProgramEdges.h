// Where the console meets the program's surroundings: the words it was started with, its
// environment and its standard streams. Both platforms hand the commands the words as UTF-8 and take their output
// as UTF-8, written as it stands: ProgramEdges.cpp for Linux, ProgramEdgesWindows.cpp for
// Windows, where the words come from the wide command line and the streams are switched from
// text to binary, so a line ends in "\n" there too.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The words after the program's name, as UTF-8.
std::vector<std::string> CommandWords(int argc, char** argv);

// The value of an environment variable as UTF-8; nothing when it is not set. (On Windows the
// narrow environment holds the ANSI code page, which cannot hold every password: the wide one
// can.)
std::optional<std::string> EnvironmentText(const char* name);

// Readies standard input, output and error for UTF-8 written and read as it stands.
void PrepareStandardStreams();
