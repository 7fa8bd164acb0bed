#ifndef YK_CONFIG_PAGES_ZHV_CZHVUSER_H
#define YK_CONFIG_PAGES_ZHV_CZHVUSER_H

#include <memory>

#include "zhv/CZHVPage.h"

namespace YKConfig {

class Ui_ZHVUserPage;

// The password of the server's first account; the other accounts of the
// table go back as the server gave them.
class CZHVUser : public CZHVPage {
    Q_OBJECT

public:
    explicit CZHVUser(QWidget* parent);
    ~CZHVUser() override;

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    SPageSent SendSlots() override;
    QString ReadFailureName() const override;

private:
    std::unique_ptr<Ui_ZHVUserPage> m_ui;
    CRecordSlot<UserRight>& m_users;
};

}  // namespace YKConfig

#endif
