#include "StreamCfgConvertCases.h"

TEST(StreamCfgConvertTest, ConversionsAsTheProgramBuildsThem) { kelotest::ExpectStreamCfgConversionsOfThisBuild(); }
