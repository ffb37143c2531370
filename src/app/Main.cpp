/*
 * Passes the arguments after the program's name to Program::Main.
 */
#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) { return app::Program::Main(std::vector<std::string>(argv + 1, argv + argc)); }
