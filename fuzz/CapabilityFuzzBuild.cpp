// Compiled once per build: the entry of that build for the fuzz target.

#include "CapabilityFuzzInput.h"

void KELO_CORE_NS::RunCapabilityFuzzInput(const std::string& text) { RunCapabilityInput(text); }

std::size_t KELO_CORE_NS::CapabilityFuzzSteps() { return kCapabilityStepCount; }

void KELO_CORE_NS::RunCapabilityFuzzStep(std::size_t step, const std::string& text) { RunCapabilityStep(step, text); }
