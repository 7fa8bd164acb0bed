#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_CONTEXTPROBEPAGE_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_CONTEXTPROBEPAGE_H

#include <vector>

#include "CPageContext.h"
#include "CRecordPage.h"

namespace ykremwindow {

// A record page without slots that keeps the hub of every context its
// window handed it, so a test sees whether the window made it through the
// one page maker rather than setting a hub by hand.
class CContextProbePage : public YKConfig::CRecordPage {
public:
    explicit CContextProbePage(QWidget* parent) : CRecordPage(parent, true, true, false, false, true) {}

    void SetPageContext(const YKConfig::CPageContext& context) override {
        m_handed.push_back(context.Hub());
        CRecordPage::SetPageContext(context);
    }

    const std::vector<YKConfig::CDevConfigUnify*>& Handed() const { return m_handed; }

protected:
    void ShowForm() override {}
    YKConfig::SPageRefusal FormFromWidgets() override { return {}; }

private:
    std::vector<YKConfig::CDevConfigUnify*> m_handed;
};

}  // namespace ykremwindow

#endif
