#include "StreamCfgConvertCases.h"

TEST(YKConfigStreamCfgConvertTest, ConversionsAsTheLibraryBuildsThem) {
    kelotest::ExpectStreamCfgConversionsOfThisBuild();
}
