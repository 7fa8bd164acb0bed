#include "AlarmVariableConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmVariableConfig::AlarmVariableConfig(const std::string& xml) { Parse(xml); }

void AlarmVariableConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildAttributeOf(*this, reader, "variableIndex", variableIndex);
    ReadChildAttributeOptionsOf(*this, reader, "variableType", variableTypeAttri, variableTypeOpt);
    // A variable with a description field counts even when the panel
    // gives the field no attribute text.
    if (reader.FindChildElem("variableDescribe")) {
        variableDescribe.Parse(reader.GetChildAttrib("attri"));
        SetCapable();
    }
    ReadChildAttributeOptionsOf(*this, reader, "limitLineType", limitLineTypeAttri, limitLineTypeOpt);
}

}  // namespace YKConfig
