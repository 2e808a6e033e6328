/*
 * Passes the arguments after the program name to RunHeaderTool, whose result becomes the exit
 * code.
 */
#include "Driver.h"
#include "Emitter/CodeEmitter.h"

#include <iostream>
#include <string>
#include <vector>

int main(int ArgCount, char** Args)
{
	const std::vector<std::string> Arguments(Args + (ArgCount > 0 ? 1 : 0), Args + ArgCount);
	const HeaderTool::FCodeEmitter Emitter;
	return HeaderTool::RunHeaderTool(Arguments, Emitter, std::cerr);
}
