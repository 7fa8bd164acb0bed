#ifndef YK_CONFIG_PAGES_RECORD_FILEDOWNLOADRULES_H
#define YK_CONFIG_PAGES_RECORD_FILEDOWNLOADRULES_H

#include <string>

#include <QString>

namespace YKConfig {

// The download queue without widgets: where a file goes, what one poll of
// the transfer means and the status texts.
class FileDownloadRules {
public:
    static constexpr int kPollMs = 1000;

    // folder + "/" + the safe form of the device's name + ".mp4"; empty when
    // the result would not be a file right inside the folder.
    static std::string LocalPath(const std::string& folder, const std::string& name);

    enum class EPoll {
        Progress,     // 0 to 99: the status shows ProgressText
        Finished,     // 100
        Failed,       // anything above 100, and -1 read unsigned
        AllFinished,  // nothing left in the queue
    };
    // `allDone`: every file of the queue was done before this tick.
    static EPoll Poll(bool allDone, int position);
    // "45%".
    static QString ProgressText(int position);

    static QString WaitText();
    static QString DownloadingText();
    static QString FinishedText();
    static QString FailedText();
    static QString ManualStopText();
};

}  // namespace YKConfig

#endif
