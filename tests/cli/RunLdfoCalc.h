// Runs the ldfo-calc of this build, through the emulator in a cross build.
#pragma once

#include "RunProgram.h"

ProgramResult RunLdfoCalc(std::vector<std::string> arguments, const std::string& input = "");
