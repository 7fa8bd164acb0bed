#include "record/CExportPictureRules.h"

#include "Public/FileNamePart.h"
#include "record/CRecordLocalFile.h"

namespace YKConfig {

namespace {

constexpr uint64_t kExportKilo = 1024ull;
constexpr uint64_t kExportMega = 1024ull * 1024ull;
constexpr uint64_t kExportGiga = 1024ull * 1024ull * 1024ull;

QString ExportScaled(uint64_t bytes, uint64_t unit, int decimals, const char* name) {
    const float scaled = static_cast<float>(bytes) / static_cast<float>(unit);
    return QString::asprintf("%.*f %s", decimals, static_cast<double>(scaled), name);
}

}  // namespace

QString CExportPictureRules::SizeText(uint64_t totalBytes) {
    if (totalBytes < kExportKilo) {
        return ExportScaled(totalBytes, 1, 0, "B");
    }
    if (totalBytes < kExportMega) {
        return ExportScaled(totalBytes, kExportKilo, 0, "KB");
    }
    if (totalBytes < kExportGiga) {
        return ExportScaled(totalBytes, kExportMega, 2, "MB");
    }
    return ExportScaled(totalBytes, kExportGiga, 2, "GB");
}

std::string CExportPictureRules::DayFolder(time_t pictureTime) {
    return LocalTimeText(pictureTime, "%Y%m%d%H%M%S", "00000000000000").substr(0, 8);
}

CExportPictureRules::SPaths CExportPictureRules::PathsOf(const std::string& target, const CPictureFile& picture) {
    const std::string day = DayFolder(picture.m_tTime) + "/";
    SPaths paths;
    paths.folder = target + day;
    paths.file = CRecordLocalFile::Inside(target, day, picture.m_strFileName, ".jpg");
    paths.display = ".../" + day + FileNamePart(picture.m_strFileName) + ".jpg";
    return paths;
}

int CExportPictureRules::Percent(uint64_t handledBytes, uint64_t totalBytes) {
    if (totalBytes == 0) {
        return 0;
    }
    const double percent = static_cast<double>(handledBytes) * 100.0 / static_cast<double>(totalBytes);
    return static_cast<int>(percent);
}

CExportPictureRules::EStart CExportPictureRules::StartDecision(bool spaceRead, uint64_t freeBytes,
                                                               uint64_t totalBytes) {
    if (!spaceRead) {
        return EStart::Ask;
    }
    return freeBytes >= totalBytes ? EStart::Start : EStart::NotEnough;
}

}  // namespace YKConfig
