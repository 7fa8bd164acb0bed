#include "StreamCfgConvertCases.h"

TEST(YKConfigStreamCfgConvertTest, ConversionsAsTheLibraryBuildsThem) {
    kelotest::ExpectStreamCfgConversionsOfThisBuild();
}

#include "StreamEncodeTextCases.h"

TEST(YKConfigStreamCfgConvertTest, EncodingPageTablesAsTheLibraryBuildsThem) {
    kelotest::ExpectStreamEncodeTextOfThisBuild();
}

TEST(YKConfigStreamCfgConvertTest, PictureLevelsAsTheLibraryBuildsThem) { kelotest::ExpectPictureLevelsOfThisBuild(); }
