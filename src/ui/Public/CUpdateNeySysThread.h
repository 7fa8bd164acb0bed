#ifndef KELO_UI_PUBLIC_CUPDATENEYSYSTHREAD_H
#define KELO_UI_PUBLIC_CUPDATENEYSYSTHREAD_H

#include "Public/CBaseProcessThread.h"

// Upgrades the live configuration database at start-up when it is older
// than the shipped benchmark (DerUzeProcess::UpdateDB).
class CUpdateNeySysThread : public CBaseProcessThread {
    Q_OBJECT

public:
    CUpdateNeySysThread() = default;
    ~CUpdateNeySysThread() override;

    bool Process() override;
};

#endif
