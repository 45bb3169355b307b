// Runs a program to its end with the given arguments and standard input,
// and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                         const std::string& input = "");
