#ifndef KELO_FUZZ_CAPABILITYFUZZINPUT_H
#define KELO_FUZZ_CAPABILITYFUZZINPUT_H

// One input through the capability reader and every capability document, in
// the build of whoever includes this (GuiVariant.h). The fuzz target runs it
// in both builds; the test executables replay the committed corpus with it.
// Every document that gets built joins RunCapabilityInput.

#include "AttrubiteElement.h"
#include "BasicCapability.h"
#include "CMarkupSTL.h"
#include "HardwareCapability.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxAttributeElementF.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "OptElement.h"
#include "RangeElement.h"
#include "SoftwareCapability.h"

#include <cstddef>
#include <string>

namespace KELO_CORE_NS {

// Visits every element the way documents do (children in order, into and out
// of each), reading its name, text, an attribute and its markup. Returns the
// number of elements seen.
inline std::size_t WalkCapabilityText(const std::string& text) {
    CMarkupSTL reader(text);
    if (!reader.FindElem()) {
        return 0;
    }
    std::size_t seen = 0;
    std::size_t bytes = 0;
    const auto touch = [&]() {
        ++seen;
        bytes += reader.GetTagName().size() + reader.GetData().size() + reader.GetAttrib("opt").size();
        bytes += reader.GetSubDoc().size();
    };
    touch();
    int depth = 0;
    for (;;) {
        if (reader.FindChildElem()) {
            bytes += reader.GetChildData().size() + reader.GetChildAttrib("min").size();
            reader.IntoElem();
            ++depth;
            touch();
            continue;
        }
        if (depth == 0) {
            break;
        }
        reader.OutOfElem();
        --depth;
    }
    static_cast<void>(bytes);
    return seen;
}

inline void RunCapabilityInput(const std::string& text) {
    WalkCapabilityText(text);
    MinMaxElement minMax(text);
    MinMaxAttributeElement minMaxAttribute(text);
    MinMaxAttributeElementF minMaxFraction(text);
    RangeElement range(text);
    MinMaxOrRangeElement minMaxOrRange(text);
    OptElement options(text);
    AttrubiteElement attribute(text);
    HardwareCapability hardware(text);
    SoftwareCapability software(text);
    BasicCapability basic(text);
    BasicCapability copy = basic;
    copy.Parse(text);
    range.SetValue(range.m_values);
    minMax.SetValue(minMax.m_nMin, minMax.m_nMax);
}

// The fuzz target's entry into one build (CapabilityFuzzBuild.cpp).
void RunCapabilityFuzzInput(const std::string& text);

}  // namespace KELO_CORE_NS

#endif
