#ifndef YK_CONFIG_PAGES_RECORD_FILEDOWNLOAD_H
#define YK_CONFIG_PAGES_RECORD_FILEDOWNLOAD_H

#include <string>

namespace YKConfig {

class IPageServices;

// One record file transfer of the network device SDK into a local file.
// Every failed call leaves the SDK's error as the calling thread's library
// error. The SDK is reached through page services: the library's unless a
// caller hands others.
class FileDownload {
public:
    FileDownload();
    // A transfer still held is stopped: nothing writes into its file after.
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    // False for a negative login or an empty folder (8-bit, locale code page).
    bool Init(int loginId, const std::string& folder);
    // Requests the file into folder + "/" + its safe name + ".mp4"; a
    // transfer still held is stopped first. False when not ready, when the
    // name would leave the folder or when the device refuses.
    bool Prepare(const std::string& name);
    bool Start();
    bool Pause();
    bool Resume();
    // Ends the transfer; the handle is spent either way.
    bool Stop();
    // 0-99 running, 100 done, anything else failed; -1 without a transfer.
    int GetProgress();

    // Services that make the SDK calls from now on; null puts back the
    // library's. Only while no transfer is held.
    void SetServices(IPageServices* services);

    const std::string& TargetPath() const { return m_strPath; }
    bool HasTransfer() const { return m_lHandle >= 0; }

private:
    bool Control(unsigned command);
    IPageServices& Sdk() const;
    void TakeSdkError();

    IPageServices* m_services = nullptr;
    int m_lUserID = -1;
    int m_lHandle = -1;
    bool m_bReady = false;
    std::string m_strFolder;
    std::string m_strPath;
};

}  // namespace YKConfig

#endif
