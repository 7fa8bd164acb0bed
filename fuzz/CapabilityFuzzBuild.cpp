// Compiled once per build: the entry of that build for the fuzz target.

#include "CapabilityFuzzInput.h"

void KELO_CORE_NS::RunCapabilityFuzzInput(const std::string& text) { RunCapabilityInput(text); }
