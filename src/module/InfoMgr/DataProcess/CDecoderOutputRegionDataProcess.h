#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDECODEROUTPUTREGIONDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDECODEROUTPUTREGIONDATAPROCESS_H

#include <string>
#include <vector>

namespace Kelo7310 {

// One row of TInfo_DecoderOutputRegion. The table has no key column: a
// region is named by its output's key and its region number.
struct tagDecoderOutputRegionData {
    enum UsageType : int {
        Unused = 0,
        ShowStream = 1,
    };

    int DecoderOutputLSH = -1;
    int RegionNo = -1;
    char RegionIndex[65] = {0};
    UsageType Usage = Unused;
};

// The regions of the decoder outputs (table TInfo_DecoderOutputRegion).
class CDecoderOutputRegionDataProcess {
public:
    CDecoderOutputRegionDataProcess() = delete;

    static void SelectByOutputLSH(std::vector<tagDecoderOutputRegionData>& out, unsigned int outputLsh);
    static void InsertInto(tagDecoderOutputRegionData& rec);
    static void UpdateByOutputAndRegNo(const std::string& regionIndex, tagDecoderOutputRegionData::UsageType usage,
                                       unsigned int outputLsh, int regionNo);
    static void DeleteByOutputAndRegNo(unsigned int outputLsh, int regionNo);
    static void DeleteAllOutputRegions();
};

}  // namespace Kelo7310

#endif
