#ifndef YK_CONFIG_ALARMHOST_POINTS_HISTORYSEARCHWIDGET_H
#define YK_CONFIG_ALARMHOST_POINTS_HISTORYSEARCHWIDGET_H

#include <memory>

#include <QString>

#include "CContextPage.h"
#include "CWindowWorkerSeat.h"
#include "XRNetSDK.h"

class QComboBox;

namespace YKConfig {

class Ui_HistorySearch;

// Searches the history data an alarm panel recorded for its sensors,
// RS-485 channels, variables and points, lists what it found and exports
// the list as a text file. The search runs on its worker thread, through
// the SDK calls of the page's services, while a busy dialog waits for it.
class HistorySearchWidget : public CContextPage {
    Q_OBJECT

public:
    explicit HistorySearchWidget(QWidget* parent = nullptr);
    ~HistorySearchWidget() override;

    bool ShowWnd() override;
    void InitUI();
    Ui_HistorySearch* Form() const { return m_ui.get(); }

    static QString ChannelType(int type);
    static QString ChannelNumer(int number);

public slots:
    void OnSearch();
    void ExportTxt();
    void OnMajorTypeChanged(int index);
    void OnMinorTypeChanged(int index);
    void OnChannelTypeChanged(int index);
    void OnAddOneItem(const NET_DVR_HISTORY_DATA& record);
    void OnFailed();

private:
    // Shown and enabled: only such a field goes into the condition.
    bool Counts(const QWidget* field) const;
    void ShowFailure();

    std::unique_ptr<Ui_HistorySearch> m_ui;
    // A search's place on the window's roster: the close ends it, and the
    // records it had still queued are not shown.
    CWindowWorkerSeat m_searchSeat;
};

}  // namespace YKConfig

#endif
