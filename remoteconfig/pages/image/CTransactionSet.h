#ifndef YK_CONFIG_PAGES_IMAGE_CTRANSACTIONSET_H
#define YK_CONFIG_PAGES_IMAGE_CTRANSACTIONSET_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The transaction information of an ATM frame format, in four blocks. The
// caller hands it the hub and fills the blocks and a copy of the trigger
// channels after construction; it takes the four transaction blocks back
// when exec() returns 1 (the trigger copy is only shown).
class CTransactionSet : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CTransactionSet(QWidget* parent);

    void SetInitInfo();

    BYTE m_byTransactionInfo1[120]{};
    BYTE m_byTransactionInfo2[1008]{};
    BYTE m_byTransactionInfo3[120]{};
    BYTE m_byTransactionInfo4[120]{};
    BYTE m_byTriggerChannels[80]{};
};

}  // namespace YKConfig

#endif
