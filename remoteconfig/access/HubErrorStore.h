#ifndef YK_CONFIG_ACCESS_HUBERRORSTORE_H
#define YK_CONFIG_ACCESS_HUBERRORSTORE_H

namespace YKConfig {

// How the hub and the objects it owns leave a failure for the page to show:
// as the calling thread's last error, a kind (0 the library's own, 1 the
// network SDK's) and a code. Any thread.
void RecordHubError(int kind, int code);
// (1, the network SDK's last error).
void RecordHubSdkError();

}  // namespace YKConfig

#endif
