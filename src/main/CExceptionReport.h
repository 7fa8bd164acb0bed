#ifndef KELO_MAIN_CEXCEPTIONREPORT_H
#define KELO_MAIN_CEXCEPTIONREPORT_H

#include <QString>

#include <cstdint>
#include <string>

namespace Kelo7310 {
class CError;
}

// The entry's last word on an error that ended the program: "Exception.log"
// in the log folder is rewritten with the report (its time and the error,
// then the work states), so it holds only the last one; a damaged
// configuration database is offered a repair first.
class CExceptionReport {
public:
    static constexpr const char* kFileName = "Exception.log";
    // The status of a run that ended this way.
    static constexpr int kStatus = 1;

    CExceptionReport() = delete;

    // Only a damaged database image (SQLite's result 11, whatever extended
    // code rides in the high bits) can be repaired; a busy or full database
    // is not damaged.
    static bool IsDamagedImage(int firstLevel, int secondLevel);
    // "%Y-%m-%d %H:%M:%S" in local time; zeros for a time before 1970.
    static std::string TimeText(int64_t seconds);
    // Rewrites the file with the two lines; false when it cannot be opened.
    static bool Write(const std::string& logFolder, const std::string& firstLine, const std::string& workState);

    // The whole report of a CError or of memory exhaustion, with the repair
    // offer; gives the status to end with. A load of the database that threw
    // (rows the managers cannot piece together) would otherwise end every
    // start without a word: the operator is told, with the codes and where
    // the report is, and nothing in the database is touched.
    static int ReportCError(const Kelo7310::CError& error, const std::string& logFolder, const std::string& workState,
                            bool loadingDatabase = false);
    // What the window says of a database that could not be loaded.
    static QString LoadFailureText(int firstLevel, int secondLevel, const std::string& reportPath, bool written);
    static int ReportBadAlloc(const char* what, const std::string& logFolder, const std::string& workState);
};

#endif
