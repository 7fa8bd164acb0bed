#ifndef YK_CONFIG_BASE_MATRIXDEVICETYPE_H
#define YK_CONFIG_BASE_MATRIXDEVICETYPE_H

namespace YKConfig {

// The matrix families by device-type code: the window factory opens the
// matrix windows for them, and several device-type rules count matrix
// encoders or main panels in. Pure; callable from any thread.
bool IsMatrixEncoder(int deviceType);
bool IsMatrixMainPanel(int deviceType);

}  // namespace YKConfig

#endif
