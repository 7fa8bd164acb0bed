#include <iostream>
#include <string>
#include <vector>

#include "DerUzeTool.h"

int main(int argc, char* argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return DerUzeApp::RunDerUzeTool(arguments, std::cerr);
}
