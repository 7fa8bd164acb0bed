#ifndef YK_CONFIG_PAGES_IPC_IPCSTRENGTHBAR_H
#define YK_CONFIG_PAGES_IPC_IPCSTRENGTHBAR_H

class QLabel;

namespace YKConfig {

// The three segments under a camera password field: every segment gets the
// picture of the level on every call, so the bar never keeps a colour of an
// earlier text.
class IpcStrengthBar {
public:
    IpcStrengthBar() = delete;

    static void Show(int level, QLabel* first, QLabel* second, QLabel* third);
};

}  // namespace YKConfig

#endif
