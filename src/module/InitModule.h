#ifndef KELO_MODULE_INITMODULE_H
#define KELO_MODULE_INITMODULE_H

namespace Kelo7310 {

// The language type of the client's current language, handed over by the
// application before InitModule (the client's properties are UI code the
// core may not call); 0 until set.
void SetClientLanguageType(int languageType);
int GetClientLanguageType();

// Starts the core once: the closed libraries, then every manager in the
// order their references need, then the remote-configuration library.
// Throws std::logic_error when a closed library does not start, and lets a
// manager's CError through after stopping the managers started before it
// and releasing the libraries. A second call, also after UninitModule, does
// nothing.
void InitModule(int sdkLogLevel);

// Stops what InitModule started, in reverse order; the SDK's clean-up
// result, false when the core was not started.
bool UninitModule();

}  // namespace Kelo7310

#endif
