#ifndef YK_CONFIG_ALARMHOST_COMMON_CLINKAGEUI_H
#define YK_CONFIG_ALARMHOST_COMMON_CLINKAGEUI_H

#include <memory>
#include <vector>

#include <QString>

#include "Public/Dialog/CBaseDialog.h"
#include "common/EnumLinkType.h"

namespace YKConfig {

class CTableView;
class Ui_LinkCopyUI;

// The check list with which a subsystem's zones, linked subsystems,
// keyboards or keyboard users are chosen. It edits the caller's flags in
// place, only when Apply closes it; element i is named by its number i + 1.
class CLinkageUI : public CBaseDialog {
    Q_OBJECT

public:
    explicit CLinkageUI(EnumLinkType type, QWidget* parent = nullptr);
    ~CLinkageUI() override;

    static QString TitleOfLinkType(EnumLinkType type);
    static QString NameOfLinkType(EnumLinkType type);

    // `leftOut`: an element without a row (a subsystem does not link
    // itself); -1 keeps the one set before.
    void SetLinkData(std::vector<bool>* flags, int leftOut);
    void SaveLinkData();
    CTableView* Table() const;

public slots:
    void ClickOkBtn();

private:
    std::unique_ptr<Ui_LinkCopyUI> m_ui;
    EnumLinkType m_eType;
    std::vector<bool>* m_pFlags = nullptr;  // the caller's
    int m_iLeftOut = -1;
};

}  // namespace YKConfig

#endif
