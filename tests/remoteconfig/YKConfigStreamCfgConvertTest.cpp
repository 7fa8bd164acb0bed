#include "StreamCfgConvertCases.h"

TEST(YKConfigStreamCfgConvertTest, ConversionsAsTheLibraryBuildsThem) {
    kelotest::ExpectStreamCfgConversionsOfThisBuild();
}

#include "StreamEncodeTextCases.h"

TEST(YKConfigStreamCfgConvertTest, EncodingPageTablesAsTheLibraryBuildsThem) {
    kelotest::ExpectStreamEncodeTextOfThisBuild();
}

TEST(YKConfigStreamCfgConvertTest, PictureLevelsAsTheLibraryBuildsThem) { kelotest::ExpectPictureLevelsOfThisBuild(); }

TEST(YKConfigStreamCfgConvertTest, PictureMovesAsTheLibraryBuildsThem) { kelotest::ExpectPictureMoveRuleOfThisBuild(); }

#include "PtzDecoderConvertCases.h"

TEST(YKConfigStreamCfgConvertTest, PtzDecoderRecordAsTheLibraryBuildsIt) {
    kelotest::ExpectPtzDecoderRulesOfThisBuild();
}

TEST(YKConfigStreamCfgConvertTest, PtzProtocolListAsTheLibraryBuildsIt) {
    kelotest::ExpectPtzProtocolListOfThisBuild();
}
